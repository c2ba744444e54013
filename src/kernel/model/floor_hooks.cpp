/*
 * Connects the lower floors of the kernel to functions above them, which they call through tables
 * of hooks. Each Connect function fills the table it is given, either with a function as it stands
 * or with a small adapter that fits its arguments to the hook. ConnectFloors fills them all, once
 * in the life of the program, and has to run before any code relies on a hook. The adapters keep
 * no state: what they need comes in as arguments.
 */
#include "kernel/model/floor_hooks.h"

#include <optional>
#include <utility>

#include "base/bits.h"
#include "geometry/plan/distance.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/part_hooks.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/model/hatching/old_hatch_data.h"
#include "kernel/model/header/line_type_hooks.h"
#include "kernel/model/layers/layer_hooks.h"
#include "kernel/model/lists/list_hooks.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_storage.h"
#include "kernel/model/objects/walk_hooks.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search_hooks.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/file_hooks.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/text_placement.h"
#include "kernel/model/undo/record_makers.h"
#include "kernel/model/usage/every_entity.h"
#include "kernel/model/usage/line_type_use.h"
#include "kernel/model/usage/pattern_use.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/zoom.h"
#include "kernel/model/walks/point_walk.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_hooks.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/input_vars.h"

namespace zk {
namespace {

// Only an object whose first two points coincide within Fuzz has no length. An entity without an
// object, or an object with fewer than two points, has nothing to compare and counts as having
// one.
bool ObjectHasLength(const TEntityRec& ent) {
    const TZKEntityObj* object = ObjectOf(ent);
    if (!object || object->Points().Count() < 2) return true;
    return !samepnt2(object->Points().GetPoint(0), object->Points().GetPoint(1), Fuzz);
}

// A reference whose symbol is not found answers false.
bool ShowsPlotSizedSymbol(const TEntityRec& reference) {
    const std::optional<TSymbolRec> symbol = SymbolOf(reference);
    return symbol && symbol->extState == SymbolMode::MeasureExtents;
}

void ConnectEntities(EntityHooks& hooks) {
    hooks.readObject = [](TEntityRec& ent, ObjectLoad load) { CreateObjectForEntity(ent, load); };
    hooks.addObject = AddObjectOfEntity;
    hooks.storeObject = StoreObjectOfEntity;
    // An entity without an object takes no blocks, so callers need not ask first whether it has
    // one.
    hooks.objectBlocks = [](const TEntityRec& ent) {
        const TZKEntityObj* object = ObjectOf(ent);
        return object ? object->BlockCount() : 0;
    };
    hooks.regenerateObject = [](const TEntityRec& ent) {
        if (TZKEntityObj* object = ObjectOf(ent)) object->RegenerateFrom(ent);
    };
    hooks.objectHasLength = ObjectHasLength;
    hooks.findSymbol = FindSymbolAddr;
    hooks.showsPlotSizedSymbol = ShowsPlotSizedSymbol;
    hooks.applyPolylineMatrix = PlineApplyMatrix;
    // `start` begins the extents anew from this entity instead of widening what is there.
    hooks.widenExtents = [](const TEntityRec& ent, EntityHome home, bool start) {
        AddEntityToExtents(ent, home, start ? Extents::Start : Extents::Widen);
    };
    hooks.deferExtents = DeferObjectExtents;
    hooks.joinSet = ssAdd;
}

// A drawing that shows itself lists its layers by name in its references.
void RenameInSelfReferences(Drawing& drawing, std::string_view oldName, std::string_view newName) {
    for (const TEntityRec& reference : XRefsOf(drawing)) {
        // Passes over a reference only when it is neither to a part of the host drawing nor to the
        // drawing itself. Other references list the layers of other drawings, where the same name
        // means another layer.
        if (reference.xref.space != XRefPart::HostDrawing && !IsSelfXRef(reference)) continue;
        std::optional<TAttribRec> listed = FindXRefLayerAttr(reference, oldName);
        if (!listed) continue;
        // The entry is found by the old name and then carries the new one, cut to what an
        // attribute's text can hold.
        listed->text = newName.substr(0, MaxAttribText);
        atr_update(*listed);
    }
}

void ConnectLayers(LayerHooks& hooks) {
    hooks.renamed = RenameInSelfReferences;
    hooks.leftChain = [](Drawing& drawing, lgl_addr layer) {
        // Saved views and multiple views are separate lists that both refer to layers by address,
        // so the layer has to leave both.
        views_droplayer(drawing, layer, drawing.Vars().views.saved);
        views_droplayer(drawing, layer, drawing.Vars().views.multiViews);
    };
}

AreaTest AreaTestOf(bool crossing) { return crossing ? AreaTest::InsideOrCrossing : AreaTest::Inside; }

void ConnectSearch(SearchHooks& hooks) {
    hooks.inWindow = [](const TEntityRec& ent, const Box& window, bool crossing) {
        return ent_inbox(ent, window, AreaTestOf(crossing));
    };
    // The caller owns the judge, which keeps a reference to the drawing and must not outlive it.
    // It goes by the view as it was when the judge was made, so a changed view needs a new one.
    hooks.judgeWindow = [](Drawing& drawing, const Box& window, bool crossing) {
        return JudgeWindow(drawing, window, AreaTestOf(crossing));
    };
    hooks.inFence = [](const TEntityRec& ent, std::span<const Point> fence, const Box& bounds, bool crossing) {
        return ent_crosswin(ent, fence, bounds, AreaTestOf(crossing));
    };
    hooks.objectText = [](const TEntityRec& ent) -> std::optional<ObjectText> {
        // Entities that are not text objects give nothing, which differs from a text object whose
        // content is empty.
        const PlacedText* object = TextObjectOf(ent);
        if (!object) return std::nullopt;
        return ObjectText{object->GetContent(), object->GetFontName(), object->GetTextPlacement().size};
    };
}

// Gives the copy chains of its own in its own drawing, which may be another than the source's. The
// copy must already be of the source's kind, since its chain ends are written without a test. If
// the vertices cannot be copied, the voids are not tried and the result is false.
bool CopyVertexAndVoidChains(const TEntityRec& source, TEntityRec& copy) {
    if (const ChainEnds* chain = VertexChainOf(source)) {
        const auto vertices = DbPolyvertCopy(*source.drawing, chain->first, *copy.drawing);
        if (!vertices) return false;
        *VertexChainOf(copy) = *vertices;
    }
    return void_copyall(source, copy);
}

void ConnectParts(PartHooks& hooks) {
    hooks.copyPattern = CopyEntityHatchPattern;
    hooks.copyChains = CopyVertexAndVoidChains;
    hooks.fixUpXRef = [](const TEntityRec& source, TEntityRec& copy, bool bind) {
        FixUpXRefCopy(source, copy, BindCopy{bind});
    };
    hooks.joinSets = [](std::uint32_t sourceSets, TEntityRec& copy) {
        // Bit n of sourceSets stands for set n: a value of 5 puts the copy into sets 0 and 2, as
        // far as NamedSetCount reaches.
        for (int set = 0; set < NamedSetCount; ++set) {
            if (bittest(sourceSets, set)) ssAdd(SelectionSet{set}, copy);
        }
    };
    hooks.whileCopying = [](const TEntityRec& source, Drawing& target, FunctionRef<void()> copy) {
        // Declared outside the condition so that the pause lasts until the copying is done, and
        // ends on return. It is made only for a source with an object that is copied into a
        // drawing other than the current one.
        std::optional<RegenerationPause> pause;
        if (EntHasObject(source) && &target != FindCurrentDrawing()) pause.emplace(target);
        copy();
    };
    hooks.leaveSets = [](TEntityRec& ent) { ssDelAll(ent); };
    hooks.releaseXRef = [](TEntityRec& xref) {
        if (!IsEntityDrawingLoaded(xref)) return;
        // Journalled before the release, while the data of the reference is still there to record.
        xref.drawing->Journal().RecordDelXRefData(xref);
        ReleaseXRefStore(xref);
    };
    hooks.releaseChains = [](TEntityRec& ent) {
        // Only polygon kinds have voids to delete, while the polyline chains are cleared whatever
        // the kind.
        if (IsPolygonKind(ent.kind)) void_delall(ent);
        ClearPlineChains(ent);
    };
    hooks.releaseObject = [](TEntityRec& ent) {
        FreeObjectChains(ent);
        // The index finds objects by the address of their entity, so an entry left behind would
        // still answer for an address whose entity is gone.
        ObjectIndex(*ent.drawing).Remove(ent.addr);
    };
}

void ConnectObjectWalk(ObjectWalkHooks& hooks) {
    hooks.ownSymbol = [](Drawing& drawing, std::string_view name) {
        const std::optional<TSymbolRec> symbol = FindSymbolByName(drawing, name);
        // Address 0 stands for a name that the drawing does not know.
        return symbol ? symbol->addr : lgl_addr{};
    };
    // The drawing's own symbol comes before a file of the same name, which is loaded only where
    // the drawing has none. Where neither is found, `visit` is not called.
    hooks.visitSymbol = [](Drawing& drawing, std::string_view name, FunctionRef<void(TEntityRec&)> visit) {
        if (const std::optional<TSymbolRec> symbol = FindSymbolByName(drawing, name)) {
            // Each entity is a copy, which `visit` may change without changing the symbol.
            for (TEntityRec ent : SymbolEntities(*symbol)) visit(ent);
        } else if (const Result<SymbolFile> file = LoadSymbolFile(std::string(name))) {
            // `file` lives to the end of this branch, and so does the symbol whose entities are
            // walked.
            for (TEntityRec ent : SymbolEntities(file->symbol)) visit(ent);
        }
    };
    hooks.widen = GrowByWalkedPoints;
}

// Adds to `slots` the line types used by the chain that starts at `further`, then those of the
// drawing's entities. An entity met in both does no harm, as a slot marked twice is still just
// marked.
void MarkUsedLineTypes(Drawing& drawing, lgl_addr further, Set256& slots) {
    const auto mark = [&](const TEntityRec& ent) { MarkLineTypesOf(ent, slots); };
    for (const TEntityRec& ent : EntityChain(drawing, further)) mark(ent);
    ForEveryEntity(drawing, mark);
}

}  // namespace

void ConnectFloors() {
    static bool connected = false;
    // The exchange sets the flag and gives its former value in one step, so the first call goes on
    // and later ones return at once, leaving the tables as they are.
    if (std::exchange(connected, true)) return;
    ConnectEntities(EntityFloorHooks());
    ConnectLayers(LayerFloorHooks());
    ListFloorHooks().scalesReplaced = FollowScaleList;
    ConnectSearch(SearchFloorHooks());
    ConnectParts(PartFloorHooks());
    ConnectObjectWalk(ObjectWalkFloorHooks());
    LineTypeFloorHooks().markUsed = MarkUsedLineTypes;
    SymbolFileFloorHooks().markSelfXRef = MarkSelfXRefCopy;
    SymbolFileFloorHooks().upgradeHatches = UpgradeHatchDefinitions;
    // Lets the references' floor measure an entity by the same extents that the window tests use.
    XRefFloorHooks().measure = [](const TEntityRec& ent) { return ent_extent(ent); };
    ConnectJournalRecords();
}

}  // namespace zk
