/*
 * Copies the entities of a mode into a symbol of the current drawing, relative to a base point,
 * and deletes the sources afterwards if asked. MakeSymbolFromEntities does the work for the other
 * entry points: it refuses a symbol that would contain itself, clears or adds the definition,
 * hands each entity to one SymbolBuilder, and lets that finish the record before it is written.
 * The builder copies an entity as it is, replaces it by what it generates, or replaces an xref by
 * the content of its drawing, multiplying matrices on the way into nested xrefs. Finish has to
 * follow the last Add, since it settles attribute numbers, extents and the entity count.
 */
#include "symbols/create/create_symbol.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/plot_sized.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/create/symbol_extents.h"
#include "symbols/messages.h"
#include "symbols/states.h"

namespace zk {
namespace {

constexpr double OriginTolerance = 1e-12;
constexpr double SelfMarkerSize = 0.1;
constexpr int MostNesting = 32;  // of xrefs within xrefs

bool NamesSymbol(const TEntityRec& ent, std::string_view name) {
    return ent.kind == EntityKind::SymbolRef && SymbolNamesMatch(ent.symbolRef.name.str(), name);
}

}  // namespace

bool WouldContainSymbol(const TModeRec& mode, std::string_view name) {
    for (const TEntityRec& ent : Entities(mode)) {
        if (NamesSymbol(ent, name)) return true;
        bool found = false;
        // The visitor returns nothing and so cannot end the walk; `found ||` keeps an earlier
        // match from being overwritten by a later symbol that does not match.
        VisitSymbolUse(ent, [&](const TSymbolRec& used) { found = found || SymbolNamesMatch(used.name.str(), name); });
        if (found) return true;
    }
    return false;
}

namespace {

// The symbol layer named like the entity's layer followed by a suffix, for what an object generates.
std::optional<TLayerRec> GeneratedLayer(Drawing& drawing, const TLayerRec& like, std::string_view suffix) {
    // Layer "A" with suffix "_2d" gives "A_2d". The search comes before the copy, so that a second
    // object on the same layer shares the first one's generated layer.
    const std::string name = GetFullLayerName(like) + std::string(suffix);
    if (auto layer = FindLayerByName(drawing, name, LayerChain::OfSymbols)) return layer;
    auto layer = CopyLayerIntoChain(drawing, LayerChain::OfSymbols, like);
    if (!layer || !StoreLayerName(*layer, name)) return std::nullopt;
    return layer;
}

// Gathers count, extents and attribute texts while entities are added. It holds references to the
// symbol and the options, so both must outlive it, and it changes the symbol's record in memory
// only: whoever calls Finish must also call sym_update.
class SymbolBuilder {
public:
    SymbolBuilder(TSymbolRec& symbol, Point basePoint, const CreateSymbolOptions& options)
        : symbol_(symbol), options_(options) {
        // A base point of (10, 5, 0) takes an entity at (12, 5, 0) to (2, 0, 0). Within the
        // tolerance of the origin the matrix stays the identity, and Place then skips the
        // transformation altogether.
        if (std::abs(basePoint.x) > OriginTolerance || std::abs(basePoint.y) > OriginTolerance ||
            std::abs(basePoint.z) > OriginTolerance) {
            move_ = settran(-basePoint);
        }
        // Without this preference the origin is part of the extents from the start: entities
        // reaching from 2 to 5 in x give 0 to 5. The box is then never empty, even for a symbol
        // without entities.
        if (!Prefs().newSymbolExtents) extents_.Grow(Point{});
    }

    // True when everything that the entity stands for went into the symbol.
    bool Add(const TEntityRec& ent) {
        Drawing& drawing = *symbol_.drawing;
        std::optional<TLayerRec> layer;
        {
            const Unrecorded quiet(drawing);
            layer = FindOrCopyEntityLayer(drawing, ent);
        }
        if (!layer) return false;
        // The option is tested only here, because Bind is reached only when it is off; xrefs
        // nested in a bound one are therefore bound as well.
        if (ent.kind == EntityKind::XRef && !options_.keepXrefs) return BindXRef(ent, layer->addr, move_, 0);
        if (Converts(ent)) return Convert(ent, *layer, move_);
        return Place(ent, layer->addr, move_, Placement::Copy);
    }

    // Runs once, after the last entity. The extents of the record stay as they were when measuring
    // is off or when nothing measurable was added, while the count is set regardless.
    void Finish() {
        MakeAttributeNumbersUnique(attributeTexts_);
        if (options_.computeExtents && !extents_.IsEmpty()) {
            symbol_.minPnt = extents_.min;
            symbol_.maxPnt = extents_.max;
        }
        symbol_.entCount = count_;
        symbol_.extState = SymbolMode::Normal;
    }

    std::vector<TSymbolRec> TakeSymbolsOfClippedXrefs() { return std::move(ofClippedXrefs_); }

private:
    // Copy and Bound may take the plot scale, Generated does not. Only Copy passes on the source's
    // mark for the end of a group.
    enum class Placement { Copy, Generated, Bound };

    // Text objects are excluded, so they go in as entities of their own kind even when other
    // objects are broken up.
    bool Converts(const TEntityRec& ent) const {
        return IsObjectEntityKind(ent.kind) && !IsTextObjectKind(ent.kind) && !options_.keepObjects;
    }

    // The layer serves only the clipped way, where one reference stands for the whole xref; Bind
    // finds a layer for each entity instead.
    bool BindXRef(const TEntityRec& xref, lgl_addr layer, const Matrix& outer, int depth) {
        if (options_.keepClips && IsXClipOn(xref)) return PlaceClipped(xref, layer, outer, depth);
        return Bind(xref, outer, depth);
    }

    // What the xref's drawing shows goes into a symbol of its own, in the coordinates of that drawing, and a reference
    // to it takes the xref's place, its boundary, and its clip switches.
    bool PlaceClipped(const TEntityRec& xref, lgl_addr layer, const Matrix& outer, int depth) {
        Drawing& drawing = *symbol_.drawing;
        auto shown = AddSymbolToDrawing(drawing, XRefSymbolName(drawing, xref));
        if (!shown) return false;
        // With its matrix reset, the xref yields its content in its own drawing's coordinates. The
        // placement goes to the reference below, and applying it here too would move the content
        // twice.
        TEntityRec unplaced = xref;
        unplaced.matrix = {};
        // The inner builder has the same options, so a clipped xref inside this one gets a symbol
        // of its own in turn. Bind continues from the given depth, which keeps the nesting limit
        // in force across symbols.
        SymbolBuilder builder(*shown, {}, options_);
        const bool whole = builder.Bind(unplaced, {}, depth);
        builder.Finish();
        const bool named = sym_update(*shown);
        // Symbols made deeper down are listed before the one that uses them. This one is listed
        // even if writing it failed, because it has already been added to the drawing.
        std::ranges::move(builder.TakeSymbolsOfClippedXrefs(), std::back_inserter(ofClippedXrefs_));
        ofClippedXrefs_.push_back(*shown);
        if (!named) return false;

        TEntityRec reference = DbInitEntity(drawing, EntityKind::SymbolRef);
        reference.symbolRef.name = shown->name;
        reference.symbolRef.symbol = shown->addr;
        // The xref's own placement comes first and the outer one second, as in Bind. An xref moved
        // by 100 in x, within a symbol whose base point is at 10, ends up at 90.
        reference.matrix = xref.matrix * outer;
        reference.keepReadable = xref.keepReadable;
        if (!DbAddEntity({symbol_, layer}, reference, drawing.Vars().style, {.widenExtents = false})) return false;
        const bool clipped = TransformXClip(xref, reference, outer);
        Widen(reference);
        ++count_;
        return whole && clipped;
    }

    // The content of an xref's drawing, on the layers that the xref shows, or on all.
    bool Bind(const TEntityRec& xref, const Matrix& outer, int depth) {
        Drawing* shown = GetEntityDrawing(xref);
        // Depths 0 to 32 are read and 33 is refused, which ends a circle of xrefs that passes
        // through several drawings. A direct xref to itself is stopped further down, before it
        // gets here.
        if (!shown || depth > MostNesting) return false;
        Drawing& drawing = *symbol_.drawing;
        const Matrix matrix = xref.matrix * outer;
        const bool toItself = depth == 0 && IsSelfXRef(xref);
        bool first = true;
        bool any = false;
        for (const TLayerRec& layer : Layers(*shown)) {
            if (!options_.allXrefLayers && !FindXRefLayerAttr(xref, layer)) continue;
            for (const TEntityRec& ent : Entities(layer)) {
                std::optional<TLayerRec> target;
                {
                    const Unrecorded quiet(drawing);
                    target = FindOrCopyEntityLayer(drawing, ent);
                }
                if (!target) continue;
                // `first` is used up by the first entity that finds a layer, whether or not the
                // xref is to its own drawing, so at most one marker is placed, on that entity's
                // layer.
                if (std::exchange(first, false) && toItself) PlaceSelfMarker(ent, target->addr, matrix);
                bool placed = false;
                if (ent.kind == EntityKind::XRef) {
                    // An xref to itself met inside a bound drawing is left out, since following it
                    // would bind the same content again and again.
                    placed = !IsSelfXRef(ent) && BindXRef(ent, target->addr, matrix, depth + 1);
                } else if (Converts(ent)) {
                    placed = Convert(ent, *target, matrix);
                } else {
                    placed = Place(ent, target->addr, matrix, Placement::Bound);
                }
                any = any || placed;
            }
        }
        return any;
    }

    // Tells later readers that the symbol stands for the drawing itself.
    void PlaceSelfMarker(const TEntityRec& first, lgl_addr layer, const Matrix& matrix) {
        Drawing& drawing = *symbol_.drawing;
        TEntityRec marker = DbInitEntity(drawing, EntityKind::AttribText);
        // An entity without extents puts the marker at the transformed origin. The marker does not
        // pass through Widen, so it leaves the symbol's extents alone.
        const Box box = ent_extent(first).value_or(Box::Around({Point{}}));
        marker.text.position = xform_pnt(box.Centre(), matrix);
        marker.text.size = SelfMarkerSize;
        marker.text.field.flags = AttribField::Hidden | AttribField::Constant;
        // Adding clears the blocks of the field, so the value is written afterwards.
        if (!DbAddEntity({symbol_, layer}, marker, drawing.Vars().style, {.widenExtents = false})) return;
        if (!WriteTextBlock(drawing, marker.text.field.defaultValue, SelfXRefMarker)) return;
        DbWriteEntity(marker, marker.addr);
        // Listed with the other attribute texts, so that Finish gives it a number that none of
        // them holds.
        attributeTexts_.push_back(marker);
        ++count_;
    }

    // The source is taken by value because its material may be replaced before copying; the entity
    // in its drawing stays unchanged.
    bool Place(TEntityRec source, lgl_addr layer, const Matrix& matrix, Placement placement) {
        Drawing& drawing = *symbol_.drawing;
        // The layer is read from the source's own drawing, which for a bound entity is the xref's
        // and not the symbol's. A material other than 0 is left as it is.
        if (options_.materialFromLayer && source.material == 0) {
            if (const auto own = DbGetLayer(*source.drawing, source.layer)) source.material = own->material;
        }
        // The copy is added without widening any extents, because Widen measures it below, once it
        // has its final place and under the builder's own rules.
        auto copy = DbCopyEntity({symbol_, layer}, source, {.add = {.widenExtents = false}});
        if (!copy) return false;
        if (placement != Placement::Generated && options_.applyScale)
            ApplyPlotScaleToEnt(drawing, *copy, ScaleOf::Plot);
        if (placement == Placement::Copy && source.groupEnd) copy->groupEnd = true;
        if (!mat_isident(matrix)) {
            EntKindTranOk(copy->kind) ? TransformEntity(*copy, matrix) : TransformEntityByKind(*copy, matrix);
        }
        // The copy was stored before it was scaled and transformed, so without this write those
        // changes would exist only in memory.
        DbWriteEntity(*copy, copy->addr);
        if (copy->groupEnd) SetEntGroupEnd(*copy);
        if (copy->kind == EntityKind::AttribText) attributeTexts_.push_back(*copy);
        Widen(*copy);
        ++count_;
        return true;
    }

    // What a wall, door or window generates, on layers named for its plan and its 3D form.
    bool Convert(const TEntityRec& object, const TLayerRec& layer, const Matrix& outer) {
        const Preferences& prefs = Prefs();
        // With both preferences off the plan is still taken, so an object does not vanish for want
        // of a setting. With only 3D on, the plan is left out; with both on, both are made.
        const bool plan = prefs.autoExtract2D || !prefs.autoExtract3D;
        bool whole = true;
        bool any = false;
        const auto walk = [&](Representation part, std::string_view suffix) {
            const auto target = GeneratedLayer(*symbol_.drawing, layer, suffix);
            if (!target) {
                whole = false;
                return;
            }
            DrawPipe pipe;
            ForEachWithTransform(object, pipe, part, {}, [&](TEntityRec& generated, const TWalkContext& at) {
                // Passed over without touching `whole` or `any`, so such a piece counts neither as
                // a failure nor as content.
                if (generated.tag == UnreportedTag) return;
                const bool placed = Place(generated, target->addr, at.matrix * outer, Placement::Generated);
                whole = whole && placed;
                any = any || placed;
            });
        };
        if (plan) walk(Representation::OnlyPlan, "_2d");
        if (prefs.autoExtract3D) walk(Representation::Only3d, "_3d");
        // An object that generated nothing counts as not whole, which makes the caller keep the
        // source instead of deleting it with nothing in its place.
        return whole && any;
    }

    void Widen(const TEntityRec& copy) {
        if (!options_.computeExtents) return;
        // Must agree with MeasureSymbolExtents, which leaves out markers under the same
        // preference.
        if (copy.kind == EntityKind::Marker && Prefs().newSymbolExtents) return;
        const auto box = ent_extent(copy);
        if (!box) return;
        extents_.Grow(*box);
    }

    TSymbolRec& symbol_;
    const CreateSymbolOptions& options_;
    Matrix move_;
    Box extents_;
    std::vector<TEntityRec> attributeTexts_;
    std::vector<TSymbolRec> ofClippedXrefs_;
    int count_ = 0;
};

// Does all its work on entry and returns at once, leaving the answer in the caller's record, which
// it holds by reference.
class CreateSymbolState final : public State {
public:
    explicit CreateSymbolState(CreateSymbolArgs& args) : args_(args) {}

private:
    Next Enter() override {
        // The drawing's setting replaces whatever the caller put in this option.
        args_.options.materialFromLayer = CurrentDrawing().Vars().symbols.materialFromLayer;
        args_.symbol = CreateSymbolFromEntities(args_.mode, args_.basePoint, args_.name, args_.options);
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }

    CreateSymbolArgs& args_;
};

// The journal keeps the whole definition that the clearing replaced, in one record, and not what is put in the symbol
// piece by piece: an undo of a part of it would leave the symbol neither old nor new.
bool AddUnrecorded(SymbolBuilder& builder, Drawing& drawing, const TEntityRec& ent) {
    const Unrecorded quiet(drawing);
    return builder.Add(ent);
}

}  // namespace

// Two passes are needed, since a number given out at once could clash with one found later. The
// first holder of a number keeps it; 0 and repeats are numbered above the highest. For 3, 0, 3, 1
// the next free number is 4, and the result is 3, 4, 5, 1. A single text is left alone, even with
// number 0.
void MakeAttributeNumbersUnique(std::vector<TEntityRec>& attributeTexts) {
    if (attributeTexts.size() < 2) return;
    std::set<std::int32_t> taken;
    std::vector<TEntityRec*> missing;
    std::int32_t next = 1;
    for (TEntityRec& text : attributeTexts) {
        const std::int32_t number = text.text.field.valueNumber;
        next = std::max(next, number + 1);
        if (number == 0 || !taken.insert(number).second) missing.push_back(&text);
    }
    for (TEntityRec* text : missing) {
        text->text.field.valueNumber = next++;
        DbWriteEntity(*text, text->addr);
    }
}

std::optional<TSymbolRec> CreateSymbolFromEntities(const TModeRec& mode, Point basePoint, std::string_view name,
                                                   CreateSymbolOptions options) {
    auto made = MakeSymbolFromEntities(mode, basePoint, name, options);
    if (!made) return std::nullopt;
    return made->symbol;
}

std::optional<MadeSymbol> MakeSymbolFromEntities(const TModeRec& mode, Point basePoint, std::string_view name,
                                                 CreateSymbolOptions options) {
    Drawing& drawing = CurrentDrawing();
    // Comes before anything is cleared, so a refusal leaves an existing definition as it was.
    if (WouldContainSymbol(mode, name)) {
        wrterri(msg::SymbolWouldContainItself);
        return std::nullopt;
    }
    const OldAttributes old = options.clearAttribs ? OldAttributes::Clear : OldAttributes::Keep;
    const auto present = FindSymbolByName(drawing, name);
    // Read before the clearing, which takes away the old attribute texts that these tags come
    // from.
    const FieldTags before = present ? SymbolFieldTags(*present) : FieldTags{};
    auto symbol = ClearSymbolForRedefinition(drawing, name, old);
    // Clearing gives nothing when there is no symbol to redefine, and a new one is added then.
    if (!symbol) symbol = AddSymbolToDrawing(drawing, name);
    if (!symbol) return std::nullopt;
    symbol->name = StripSymbolFileExt(name);

    const TimeStampUpdate update(UpdateKind::Plain, NewUniqueStamp());
    SymbolBuilder builder(*symbol, basePoint, options);
    std::vector<lgl_addr> moved;
    bool keptAny = false;
    bool allWhole = true;
    for (TEntityRec ent : Entities(mode)) {
        if (options.deleteSources) ssDelAll(ent);
        if (options.unhighlight) hi_lite(false, ent, {.recorded = options.recordDraw});
        const bool whole = AddUnrecorded(builder, drawing, ent);
        allWhole = allWhole && whole;
        if (!options.deleteSources) continue;
        if (whole) {
            // Only noted here. Deletion waits until the symbol has been finished and written, and
            // until the loop over the mode's entities is over.
            moved.push_back(ent.addr);
        } else {
            keptAny = true;
        }
    }
    {
        const Unrecorded quiet(drawing);
        builder.Finish();
        sym_update(*symbol);
    }
    // Follows Finish, because only then do the new attribute texts have their final numbers. A
    // symbol that was not there before has no old tags to match.
    if (present) RenumberValuesByTag(drawing, *symbol, before);
    // Taken off the screen as a step of the journal, so that an undo that brings them back shows them too.
    for (const lgl_addr address : moved) {
        if (auto ent = DbGetEntity(drawing, address)) {
            EraseFromScreen(*ent, Redraw::Yes);
            ent_del(*ent);
        }
    }
    if (keptAny) wrterri(msg::SourcesKept);
    return MadeSymbol{*symbol, allWhole, builder.TakeSymbolsOfClippedXrefs()};
}

// The caller's symbol is overwritten only on success; after a failure it still holds what it held.
bool sym_create(TSymbolRec& symbol, const TModeRec& mode, Point basePoint, std::string_view name, bool deleteSources,
                bool recordDraw) {
    const CreateSymbolOptions options{.deleteSources = deleteSources,
                                      .recordDraw = recordDraw,
                                      .materialFromLayer = CurrentDrawing().Vars().symbols.materialFromLayer};
    const auto made = CreateSymbolFromEntities(mode, basePoint, name, options);
    if (made) symbol = *made;
    return made.has_value();
}

std::string XRefSymbolName(Drawing& drawing, const TEntityRec& xref) {
    std::string base;
    if (const auto shown = AtrFindInChain(xref, XRefDisplayNameAttrib)) {
        base = shown->text.str();
    } else {
        // A display name of "plans/site.ext" gives "site". If that is taken, "site(1)" is tried
        // and then "site(2)", each built from the base, so the suffixes do not pile up.
        base = FilePath(GetXRefDisplayName(xref)).stem().native();
    }
    std::string name = base;
    for (int n = 1; FindSymbolByName(drawing, name); ++n) name = fmt::format("{}({})", base, n);
    return name;
}

void RegisterCreateSymbol() { RegisterState<CreateSymbolState, CreateSymbolArgs>(StateId::CreateSymbol); }

}  // namespace zk
