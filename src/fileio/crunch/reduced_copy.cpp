/*
 * Copies chosen layers, views, sheets and tables of one drawing into another, record by record, so
 * that what was not chosen stays behind. CrunchRun does the copying and notes what each source
 * layer and view became. Views and settings are translated by those notes, so layers go before
 * views, and Finish comes last. The target is a new store in a work file, a store in memory for
 * the frame of a layer set, or, for an import, a drawing already in use. FillNewStore runs the
 * steps for whole copies and DrawingForTool lets a caller fill the store itself; ImportIntoDrawing
 * has its own order and takes back made layers and views on failure.
 */
#include "fileio/crunch/reduced_copy.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "fileio/crunch/messages.h"
#include "fileio/files/working_file.h"
#include "fileio/hooks.h"
#include "fileio/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/header/file_for_reading.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/plot_sized.h"
#include "kernel/model/usage/pattern_use.h"
#include "kernel/model/usage/unused_styles.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/stamps.h"
#include "kernel/store/blob.h"
#include "kernel/store/db_error.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/vars_storage.h"
#include "platform/boxes.h"
#include "symbols/explode/object_explode.h"

namespace zk {
namespace {

// FreshWorkFile tries the bare name and then the numbers 1 to 999.
inline constexpr int MaxWorkNames = 1000;
// The kinds whose style lists are copied, purged and given default names here; the three loops
// over them must agree.
inline constexpr std::array StyledKinds{EntityKind::Wall, EntityKind::Door, EntityKind::Window};

Error Because(Msg message, std::string_view more = {}) { return Error{.text = GetMsg(message) + std::string(more)}; }

// The INI keys: a word for the switch and a suffix for the use.
struct SwitchKey {
    std::string_view word;
    // A pointer to the member lets reading and writing walk the same table, so a switch cannot be
    // saved under one key and read under another.
    bool PurgeSwitches::*field;
};
inline constexpr std::array SwitchKeys{
    SwitchKey{"LineTypes", &PurgeSwitches::lineTypes}, SwitchKey{"Symbols", &PurgeSwitches::symbols},
    SwitchKey{"Layers", &PurgeSwitches::emptyLayers},  SwitchKey{"HatchPatterns", &PurgeSwitches::hatchPatterns},
    SwitchKey{"Styles", &PurgeSwitches::styles},       SwitchKey{"Materials", &PurgeSwitches::materials},
};

std::string_view SuffixOf(PurgeUse use) {
    switch (use) {
    case PurgeUse::Manual: return "(Manual)";
    case PurgeUse::Automatic: return "(Automatic)";
    case PurgeUse::LayerSets: return "()";
    }
    return "()";
}

// Relies on the enumerators of the object kinds lying together between Object and LastObject.
bool IsObjectKind(EntityKind kind) { return kind >= EntityKind::Object && kind <= EntityKind::LastObject; }

// Source addresses of layers and views, and what they became in the target. The first pair of an address counts.
class AddressMap {
public:
    void Add(lgl_addr from, lgl_addr to) { pairs_.emplace(from, to); }
    std::optional<lgl_addr> Find(lgl_addr from) const {
        const auto found = pairs_.find(from);
        if (found == pairs_.end()) return std::nullopt;
        return found->second;
    }
    lgl_addr Or(lgl_addr from, lgl_addr otherwise) const { return Find(from).value_or(otherwise); }
    const LayerTranslation& Pairs() const { return pairs_; }

private:
    LayerTranslation pairs_;
};

// One copy from a source into a target, which is a new store or (for an import) the current drawing.
class CrunchRun {
public:
    // Keeps references to both drawings and to the options, so all three must outlive the run. A
    // temporary must not be passed as options.
    CrunchRun(Drawing& source, Drawing& target, const ReducedCopyOptions& options, bool intoDrawing = false)
        : source_(source), target_(target), options_(options), intoDrawing_(intoDrawing) {}

    // `missingOnly` is for a target with tables of its own, where a thing of the same name stays.
    // A new store takes everything with false.
    Result<> CopyTables(bool missingOnly);
    // The target's layer for one of the source (of its drawing or of its symbols): the one of its name, or else a
    // copy of it.
    Result<lgl_addr> LayerFor(lgl_addr sourceLayer);
    Result<lgl_addr> NewLayer(std::string_view name);
    Result<> CopyLayers();
    Result<> CopyViews();
    Result<> Finish();

    // Layers merged into existing ones are not among these, so an undo can delete the list without
    // touching what the target had before.
    const std::vector<lgl_addr>& MadeLayers() const { return made_; }
    lgl_addr Translated(lgl_addr layer, lgl_addr otherwise) const { return layers_.Or(layer, otherwise); }
    int LayersLeftOut() const { return leftOut_; }

private:
    Result<> CopySymbols(bool missingOnly);
    Result<lgl_addr> TargetLayerFor(const TLayerRec& layer);
    Result<int> CopyEntities(const TLayerRec& layer, lgl_addr into);
    Result<> ReadLayerFile(const TLayerRec& layer, lgl_addr into, const FilePath& file);
    bool CopyEntity(const TEntityRec& ent, TLayerRec& home);
    bool CopyObjectParts(const TEntityRec& object, TLayerRec& home, const ObjectParts& parts);
    bool CopyArrowParts(const TEntityRec& ent, TLayerRec& home);
    Result<> CopyView(const SavedViewRec& view, ChainEnds& chain);
    void TakeLooseView(lgl_addr& slot, lgl_addr fromSource);
    bool CopySettingBlobs();
    bool Converts(const TEntityRec& ent) const;

    Drawing& source_;
    Drawing& target_;
    // A reference, not a copy: a change to the caller's options during the run shows here.
    const ReducedCopyOptions& options_;
    bool intoDrawing_;  // an import, which keeps the drawing's own projection views
    AddressMap layers_;
    // Also keeps a view from being copied twice, once for a projection and once from the saved
    // chain.
    AddressMap views_;
    std::vector<lgl_addr> made_;  // layers that the target did not have
    int leftOut_ = 0;
};

Result<> CrunchRun::CopySymbols(bool missingOnly) {
    if (missingOnly) {
        if (!CopyMissingSymbols(source_, target_)) return Because(msg::CrunchTargetFull);
        return {};
    }
    if (!options_.drop.symbols) {
        for (const TSymbolRec& symbol : Symbols(source_)) {
            if (!CopySymbolToDrawing(symbol, target_, Nested::All)) return Because(msg::CrunchTargetFull);
        }
        return {};
    }
    for (const lgl_addr layer : options_.layers) {
        // One mode for each chosen layer. A symbol used on two of them is met twice, and
        // Redefine::No keeps the copy that came first.
        TModeRec mode = mode_init(source_);
        mode_1lyr(mode, layer);
        if (!CopySymbolsOfMode(mode, target_, Redefine::No)) return Because(msg::CrunchTargetFull);
    }
    return {};
}

Result<> CrunchRun::CopyTables(bool missingOnly) {
    // A drawing that takes what it lacks takes the file's attributes, and a new store has none to meet them.
    if (!CopyAtrChain(AttribChain(source_), AttribOwner(target_), missingOnly ? SameName::Overwrite : SameName::Add))
        return Because(msg::CrunchTargetFull);
    // The frame of a layer set takes only the attributes from here.
    if (options_.kind == FileKind::LayerSet) return {};

    for (const THatchHeader& pattern : HatchPatterns(source_)) {
        if (missingOnly && HatchPatternExists(target_, pattern.name)) continue;
        if (options_.drop.hatchPatterns && !HatchPatternInUse(source_, pattern.name)) continue;
        if (!CopyHatchPattern(pattern, target_)) return Because(msg::CrunchTargetFull);
    }
    if (!options_.drop.lineTypes) {
        LineTypeTable& lineTypes = LineTypes(target_);
        for (const line_desc* desc : LineTypes(source_).Custom()) {
            if (!missingOnly) {
                // A new store takes each type in the slot it had. A target with types of its own
                // may have that slot taken, so there the type is looked up by name.
                lineTypes.Put(desc->slot, *desc);
            } else if (!FindLineTypeByName(target_, desc->name)) {
                (void)MapLineType(source_, target_, desc->slot);  // into a free slot
            }
        }
        WinLineTypeTable& penLineTypes = WinLineTypes(target_);
        for (const TWinLineDesc* desc : WinLineTypes(source_).Custom()) {
            if (!missingOnly) {
                penLineTypes.Put(desc->slot, *desc);
            } else if (!FindWinLineTypeByName(target_, desc->name)) {
                (void)MapWinLineType(source_, target_, desc->slot);
            }
        }
    }
    if (auto symbols = CopySymbols(missingOnly); !symbols) return symbols;

    if (options_.kind == FileKind::Drawing13 || options_.kind == FileKind::Drawing12) {
        for (const EntityKind kind : StyledKinds) {
            TStyleStringList& into = Styles(target_).List(kind);
            const TStyleStringList& from = Styles(source_).List(kind);
            if (!missingOnly) {
                into.MergeStyleList(from);
                continue;
            }
            for (const auto& item : from.Items()) {
                if (into.Find(item.name)) continue;
                std::string name = item.name;
                into.GetOrAddStyle(name);
            }
        }
    }
    // A copy for version 12 takes all materials even when the switch would drop them. One for
    // version 11 takes none here.
    const bool allMaterials =
        options_.kind == FileKind::Drawing12 || (options_.kind == FileKind::Drawing13 && !options_.drop.materials);
    if (allMaterials && !CopyMaterialsBetweenDrawings(source_, target_)) return Because(msg::CrunchTargetFull);
    return {};
}

Result<lgl_addr> CrunchRun::TargetLayerFor(const TLayerRec& layer) {
    // Under AlwaysNew the name is not looked up, so the target may end up with two layers of one
    // name.
    if (options_.merge != LayerMerge::AlwaysNew) {
        if (auto same = FindLayerByName(target_, GetFullLayerName(layer))) {
            if (options_.merge == LayerMerge::ClearFirst) {
                if (!lyr_clear(*same)) return Because(msg::CrunchTargetFull);
                CopyLayerSettings(layer, *same);
                same->material = TranslateMaterialIndex(source_, target_, layer.material);
                // The layer's own attributes go first; otherwise they would stay beside those of
                // the source.
                DelAtrChain(*same);
                if (!CopyAtrChain(layer, *same)) return Because(msg::CrunchTargetFull);
                DbPutLayer(*same);
            }
            layers_.Add(layer.addr, same->addr);
            return same->addr;
        }
    }
    auto copy = DbCopyLayerRec(target_, layer, {.keepName = true, .attributes = true});
    if (!copy) return Because(msg::CrunchTargetFull);
    copy->material = TranslateMaterialIndex(source_, target_, layer.material);
    // Taken before the layer is linked, so numbers run from 0: in a target of three layers the
    // copy gets number 3, and it is linked last to match.
    copy->number = numlayer(target_);
    DbLinkLayerLast(*copy, target_.Store().heads.layers);
    made_.push_back(copy->addr);
    layers_.Add(layer.addr, copy->addr);
    return copy->addr;
}

Result<lgl_addr> CrunchRun::LayerFor(lgl_addr sourceLayer) {
    if (const std::optional<lgl_addr> mapped = layers_.Find(sourceLayer)) return *mapped;
    const auto layer = DbGetLayer(source_, sourceLayer);
    if (!layer) return Because(msg::CrunchTargetFull);
    // Looked up here regardless of the merge option, because TargetLayerFor skips the search under
    // AlwaysNew. The pair is noted, so the next entity of that layer is answered by the map.
    if (const auto same = FindLayerByName(target_, GetFullLayerName(*layer))) {
        layers_.Add(sourceLayer, same->addr);
        return same->addr;
    }
    return TargetLayerFor(*layer);
}

Result<lgl_addr> CrunchRun::NewLayer(std::string_view name) {
    auto layer = CreateLayer(target_);
    if (!layer || !StoreLayerName(*layer, name)) return Because(msg::CrunchTargetFull);
    // Listed as made but not put in the map, since no source layer stands behind it.
    made_.push_back(layer->addr);
    return layer->addr;
}

// Objects become what they generate in a copy for version 11, and rich texts in one for version 12.
bool CrunchRun::Converts(const TEntityRec& ent) const {
    if (options_.kind == FileKind::Drawing11) return IsObjectKind(ent.kind);
    if (options_.kind == FileKind::Drawing12) return ent.kind == EntityKind::RichText;
    return false;
}

bool CrunchRun::CopyObjectParts(const TEntityRec& object, TLayerRec& home, const ObjectParts& parts) {
    DrawPipe pipe = pipe_initplain(source_);
    // One failed part makes the answer false, but the walk goes on and the other parts are still
    // copied.
    bool whole = true;
    for (const bool plan : {true, false}) {
        if (!(plan ? parts.plan : parts.in3d)) continue;
        // With the identity matrix the generated entities stay where the object shows them.
        const Matrix identity;
        ForEachWithTransform(object, pipe, plan ? Representation::OnlyPlan : Representation::Only3d, identity,
                             [&](TEntityRec& generated, const TWalkContext&) {
                                 if (!DbCopyEntity(home, generated, {.selectionSets = false})) whole = false;
                             });
    }
    return whole;
}

bool CrunchRun::CopyArrowParts(const TEntityRec& ent, TLayerRec& home) {
    const int before = home.entCount;
    // Drawing adds the parts through the store and not through `home`, so the record must be
    // stored with its present chain first.
    DbPutLayer(home);
    DrawPipe pipe = pipe_initplain(source_);
    pipe.arrowTarget = &target_;
    const lgl_addr wasCurrent = target_.Vars().layers.current;
    // The parts land on the target's current layer, which is therefore `home` for the length of
    // the drawing and is put back straight after.
    target_.Vars().layers.current = home.addr;
    DrawEntRec(pipe, ent, DrawMode::Draw, Listing::Unlisted);
    target_.Vars().layers.current = wasCurrent;
    // Read back so that the caller has the new chain and count. Without it the DbPutLayer at the
    // end of CopyEntities would write the old ones over them.
    home = GetLayerChecked(target_, home.addr);
    // Drawing reports no failure of its own here, so a grown count is the sign of success.
    return home.entCount > before;
}

bool CrunchRun::CopyEntity(const TEntityRec& ent, TLayerRec& home) {
    const bool older = options_.kind == FileKind::Drawing11 || options_.kind == FileKind::Drawing12;
    // The order of the cases matters: an entity that is converted never reaches the arrow or text
    // handling below. Only what neither case takes is copied as a record.
    if (Converts(ent)) {
        const Preferences& prefs = Prefs();
        // The user's preferences for automatic extraction decide which parts are made, so one
        // object may leave plan parts, 3D parts or both.
        const ObjectParts parts = PartsToExplode(ent, {.plan = prefs.autoExtract2D, .in3d = prefs.autoExtract3D});
        return CopyObjectParts(ent, home, parts);
    }
    if (older && EntHasArrows(ent)) return CopyArrowParts(ent, home);

    TEntityRec copyOf = ent;
    if (older && ent.plotSized && (ent.kind == EntityKind::Text || ent.kind == EntityKind::AttribText)) {
        // The size is turned into drawing units by the source's scale, and the flag is cleared
        // with it; with the flag left on, the scale would count a second time.
        copyOf.text.size = ScaleByDrawingScale(source_, ent.text.size);
        copyOf.plotSized = false;
    }
    // A text object's sizes live in its object, which is the source's until it is copied: the copy is converted.
    const bool sizesObject = options_.kind == FileKind::Drawing12 && ent.plotSized && ent.kind == EntityKind::PlainText;
    EntityHome into(home);
    // The extents are not widened yet for a text whose object still has its plot size. They are
    // widened below, once the sizes are final.
    auto copy =
        DbCopyEntity(into, copyOf, {.selectionSets = true, .bindXRef = false, .add = {.widenExtents = !sizesObject}});
    if (!copy) return false;
    if (sizesObject) {
        ApplyPlotScaleToEnt(source_, *copy, ScaleOf::Plot);  // its size, and its other sizes in proportion
        if (!StoreEntityRecord(*copy)) return false;
        // The copy is already counted, so a count of 1 means that it is the layer's first entity
        // and the extents start from it alone.
        AddEntityToExtents(*copy, into, into.count == 1 ? Extents::Start : Extents::Widen);
    }
    // Groups are marked by their last entity, so the mark must be carried over or the group would
    // run into the next one.
    if (ent.groupEnd) SetEntGroupEnd(*copy);
    return true;
}

Result<int> CrunchRun::CopyEntities(const TLayerRec& layer, lgl_addr into) {
    wrtmsg(GetMsg(msg::CopyingLayer) + GetFullLayerName(layer));
    // One record is held through the loop and changed by each copy in memory; it reaches the store
    // with the DbPutLayer after the loop.
    TLayerRec home = GetLayerChecked(target_, into);
    int copied = 0;
    int failed = 0;
    for (const TEntityRec& ent : EntityChain(source_, layer.entities.first)) {
        if (CopyEntity(ent, home)) {
            ++copied;
        } else if (!Converts(ent)) {
            // Only entities that should have come over as records count as failures. An object or
            // rich text that yields no whole set of parts is passed over without an error.
            ++failed;
        }
    }
    DbPutLayer(home);
    StopGroupOnLayer(target_, into);
    if (failed > 0) return Error{.text = GetMsg(msg::EntitiesNotCopied) + std::to_string(failed)};
    return copied;
}

Result<> CrunchRun::CopyLayers() {
    // All target layers are found or made before the first entity is copied. With ClearFirst, a
    // second source layer of the same name could otherwise clear what the first had just brought.
    std::vector<std::pair<TLayerRec, lgl_addr>> taken;
    for (const lgl_addr address : options_.layers) {
        const auto layer = DbGetLayer(source_, address);
        // An address that leads to no layer is skipped and not counted as left out.
        if (!layer) continue;
        if (options_.drop.emptyLayers && !layer->entities.first) {
            ++leftOut_;
            continue;
        }
        auto into = TargetLayerFor(*layer);
        if (!into) return into.error();
        taken.emplace_back(*layer, *into);
    }
    if (taken.empty()) return Because(msg::ChooseLayersToCopy);
    if (options_.kind == FileKind::LayerSet) {
        // The entities of a set's layers lie in files of their own, which a set that is written writes itself.
        if (!intoDrawing_) return {};
        // Files and layers are paired by position, so one layer too few would fill the rest from
        // the wrong files.
        if (options_.layerFiles.size() != taken.size()) return Because(msg::LayerSetUnreadable);
        for (std::size_t n = 0; n < taken.size(); ++n) {
            if (auto read = ReadLayerFile(taken[n].first, taken[n].second, options_.layerFiles[n]); !read) return read;
        }
        return {};
    }
    for (const auto& [layer, into] : taken) {
        if (auto copied = CopyEntities(layer, into); !copied) return copied.error();
    }
    return {};
}

// The file names the layer as it was saved; the set names it as it is now, and says whether it is on.
Result<> CrunchRun::ReadLayerFile(const TLayerRec& layer, lgl_addr into, const FilePath& file) {
    wrtmsg(GetMsg(msg::CopyingLayer) + GetFullLayerName(layer));
    if (LoadLayerFile(target_, file, into, {.redraw = false}) != LayerReadOutcome::Read ||
        !StoreLayerNameAt(target_, into, GetFullLayerName(layer))) {
        return Error{.text = GetMsg(msg::LayerSetUnreadable) + " " + file.native()};
    }
    // Read again after the load, which has changed the stored record; writing an earlier copy back
    // would undo that.
    TLayerRec filled = GetLayerChecked(target_, into);
    filled.on = layer.on;
    DbPutLayer(filled);
    return {};
}

Result<> CrunchRun::CopyView(const SavedViewRec& view, ChainEnds& chain) {
    const std::optional<lgl_addr> copy = CopyViewBetween(view, target_, chain, layers_.Pairs());
    if (!copy) return Because(msg::CrunchTargetFull);
    views_.Add(view.addr, *copy);
    return {};
}

Result<> CrunchRun::CopyViews() {
    const auto chosen = [&](lgl_addr view) { return std::ranges::find(options_.views, view) != options_.views.end(); };
    wrtmsg(GetMsg(msg::CopyingMultiViews));
    if (!intoDrawing_ && options_.kind != FileKind::LayerSet) {
        const SavedViewVars& views = source_.Vars().views;
        std::vector<lgl_addr> special(views.ofProjection.begin(), views.ofProjection.end());
        special.push_back(views.perspectiveSetup);
        for (const lgl_addr address : special) {
            // Two projections may hold the same view. The second finds it in the map and is passed
            // over; TakeLooseView later gives both slots the one copy.
            if (!address || views_.Find(address)) continue;
            const auto view = ReadSavedView(source_, address);
            if (!view) continue;
            ChainEnds ownChain;  // a projection's view is in no chain of saved views
            if (auto copied = CopyView(*view, ownChain); !copied) return copied;
        }
    }
    for (const SavedViewRec& view : SavedViews(source_, source_.Vars().views.multiViews)) {
        if (!chosen(view.addr)) continue;
        if (auto copied = CopyView(view, target_.Vars().views.multiViews); !copied) return copied;
    }
    wrtmsg(GetMsg(msg::CopyingViews));
    for (const SavedViewRec& view : SavedViews(source_)) {
        // Already copied for a projection above, so it does not come again as a saved view.
        if (views_.Find(view.addr)) continue;
        // Hidden views come with their sheet: with sheets 2 and 5 chosen, a hidden view whose
        // owner number is 5 is taken, while one with 3 comes only if its own address was chosen.
        const bool sheet = view.hidden && std::ranges::find(options_.sheets, view.ownerNumber) != options_.sheets.end();
        if (!sheet && !chosen(view.addr)) continue;
        if (auto copied = CopyView(view, target_.Vars().views.saved); !copied) return copied;
    }
    return {};
}

// A default style that the purge took away is replaced by the kind's own.
void ResetMissingDefaultStyles(Drawing& drawing) {
    for (const EntityKind kind : StyledKinds) {
        std::string& name = CurrentStyleName(drawing.Vars(), kind);
        // `name` refers into the drawing's settings, so the assignment changes the drawing itself.
        if (!Styles(drawing).List(kind).Find(name)) name = GetDefaultStyleName(kind);
    }
}

// A view that no chain holds, such as a projection's, in place of the new store's own, which is freed: nothing else
// leads to it. The store's own stays where the source had none to copy.
void CrunchRun::TakeLooseView(lgl_addr& slot, lgl_addr fromSource) {
    const std::optional<lgl_addr> copied = views_.Find(fromSource);
    if (!copied || *copied == slot) return;
    if (std::optional<SavedViewRec> own = ReadSavedView(target_, slot)) {
        // DeleteSavedView wants the chain that holds the view. A loose view is in none, so it gets
        // a chain of one, with itself as first and last.
        ChainEnds alone{slot, slot};
        DeleteSavedView(*own, alone, InformReferences::No);
    }
    slot = *copied;
}

// What the settings keep in blobs of their own: the drawing's colours and the materials that colours give.
bool CrunchRun::CopySettingBlobs() {
    TDrawingStore& from = source_.Store();
    if (const lgl_addr palette = source_.Vars().palette; palette && from.IsAllocated(palette)) {
        if (!WriteBlobChain(target_.Store(), target_.Vars().palette, ReadBlob(from, palette))) return false;
    }
    MaterialsByColour materials = DrawingMaterialsByColour(source_);
    for (std::uint16_t& material : materials) {
        // Materials have other indexes in the target, so each one is translated, and NoMaterial
        // stays as it is.
        if (material != NoMaterial) material = TranslateMaterialIndex(source_, target_, material);
    }
    return SetDrawingMaterialsByColour(target_, materials);
}

Result<> CrunchRun::Finish() {
    wrtmsg(GetMsg(msg::FinishingCopy));
    const lgl_addr current = source_.Vars().layers.current;
    // The settings name a current layer, so it is made in the target even when it was not chosen.
    // Only the layer comes, without its entities.
    if (!layers_.Find(current) && options_.kind != FileKind::LayerSet) {
        if (const auto layer = DbGetLayer(source_, current)) {
            auto into = TargetLayerFor(*layer);
            if (!into) return into.error();
        }
    }
    // Done after the layers are copied, because use is judged by what has arrived in the target.
    if (options_.drop.styles && options_.kind == FileKind::Drawing13) {
        for (const EntityKind kind : StyledKinds) (void)PurgeUnusedStyles(target_, kind, PurgeReport::Silent);
    }

    // All that the source's file would hold of its settings: the scale and value lists too, and the texts.
    std::array<std::byte, HeaderPageSize> page{};
    // The settings travel through the same page image that a file would hold. Addresses in them
    // still mean places in the source, which is why the layers and views are set one by one below.
    PackHeaderVars(source_.Vars(), page);
    AdoptHeaderVars(page, target_.Vars());
    UnpackVarTexts(PackVarTexts(source_.Vars()), target_.Vars());
    if (options_.kind != FileKind::LayerSet && !CopySettingBlobs()) return Because(msg::CrunchTargetFull);
    TDrawingVars& vars = target_.Vars();
    const TDrawingVars& from = source_.Vars();
    const lgl_addr firstMapped = options_.layers.empty() ? lgl_addr{} : layers_.Or(options_.layers.front(), {});
    // Falls back in steps: the copied current layer, then the copy of the first chosen one, then
    // whatever layer is first in the target.
    SetCurrentLayer(target_, layers_.Or(current, firstMapped ? firstMapped : LyrFirstAddr(target_)));
    for (std::size_t slot = 0; slot < from.views.ofProjection.size(); ++slot)
        TakeLooseView(vars.views.ofProjection[slot], from.views.ofProjection[slot]);
    TakeLooseView(vars.views.perspectiveSetup, from.views.perspectiveSetup);
    // Takes effect only if that view was copied as a projection's, multi-view or saved view;
    // otherwise the target keeps its own.
    TakeLooseView(vars.viewer.lastView, from.viewer.lastView);
    // Zero when the layer did not come, as the source's address would point at something else in
    // the target.
    vars.openings.wallLayer = layers_.Or(from.openings.wallLayer, {});
    // Must follow the adoption of the settings, which brings the names of the default styles.
    if (options_.drop.styles && options_.kind == FileKind::Drawing13) ResetMissingDefaultStyles(target_);
    return {};
}

// The file is created and not merely named, so that no one else can take the name in between. For
// "Plan" the names tried are "Plan" with the work extension, then "Plan(1)", "Plan(2)" and so on.
Result<FilePath> FreshWorkFile(const FilePath& beside) {
    const FilePath folder = beside.parent_path().empty() ? FilePath(".") : beside.parent_path();
    const std::string base = beside.stem().native();
    const std::string extension = GetMsg(msg::WorkingFileExtension);
    for (int n = 0; n < MaxWorkNames; ++n) {
        const FilePath name = folder / (n == 0 ? base + extension : fmt::format("{}({}){}", base, n, extension));
        auto made = File::Open(name, File::Mode::CreateNew);
        if (made) return name;
        // Only a name already taken leads to the next number. Another error, such as a folder that
        // cannot be written, would meet each name alike and ends the search.
        if (made.error().cause != std::errc::file_exists) return made.error();
    }
    return Because(msg::NoWorkFile);
}

// An empty drawing in a working file of its own beside the source's file, which goes again when it cannot be made.
Result<std::unique_ptr<ReducedCopy>> NewCopyBeside(const Drawing& source) {
    auto workFile = FreshWorkFile(source.Path());
    if (!workFile) return Because(msg::NoWorkFile, GetMsg(msg::NothingWritten));
    auto made = NewDrawing(CreateStoreFile(*workFile));
    if (!made) {
        (void)RemoveFile(*workFile);
        return Because(msg::NoWorkFile, GetMsg(msg::NothingWritten));
    }
    return std::make_unique<ReducedCopy>(*std::move(made), *workFile);
}

// The first layer of a new drawing, which a copy does not keep unless it was taken.
void DropStartingLayer(Drawing& target, lgl_addr starting, const std::vector<lgl_addr>& made) {
    if (std::ranges::find(made, starting) != made.end()) return;
    // A lone layer is kept, since a drawing needs one.
    if (numlayer(target) > 1) (void)lyr_unlink(target, starting, LayerStorage::Delete);
}

// The whole run into a store that `NewDrawing` has just made, brought up to date. The answer is how many empty layers
// were left out.
Result<int> FillNewStore(Drawing& source, Drawing& target, const ReducedCopyOptions& options) {
    const Unrecorded quiet(source);
    // A new store holds nothing that the source's stamps could meet, so walls keep theirs and their openings find them.
    const TimeStampUpdate keepStamps(UpdateKind::Fixed);
    // Noted before anything is copied, while the first layer is still the one the new drawing came
    // with.
    const lgl_addr starting = LyrFirstAddr(target);
    CrunchRun run(source, target, options);
    if (auto tables = run.CopyTables(false); !tables) return tables.error();
    if (auto layers = run.CopyLayers(); !layers) return layers.error();
    if (auto views = run.CopyViews(); !views) return views.error();
    if (auto finished = run.Finish(); !finished) return finished.error();
    // After Finish, which has made another layer current when any was copied.
    DropStartingLayer(target, starting, run.MadeLayers());
    if (auto updated = UpdateDrawingFile(target); !updated) return updated.error();
    return run.LayersLeftOut();
}

Result<> WriteCopyFile(ReducedCopy& copy, FileKind kind, const FilePath& file) {
    // The drawing must be closed before its file is read.
    auto work = copy.CloseStore();
    if (!work) return work.error();
    SafeWriter writer(file);
    if (CompressedFilesWanted()) {
        if (auto packed = CompressFile(**work, kind, writer); !packed) return Because(msg::CopyNotCompressed);
    } else {
        writer.WriteContentOf(**work);
    }
    return writer.Commit();
}

}  // namespace

// Lives on the heap and stays in one place, since `run` keeps references to `options` and to the
// drawing inside `copy`.
struct DrawingForTool::Work {
    Drawing& source;
    std::unique_ptr<ReducedCopy> copy;
    ReducedCopyOptions options;  // of a copy of the current version, with no layers chosen
    std::optional<CrunchRun> run;
    lgl_addr starting;  // the first layer of the new store, which goes unless it was used
};

DrawingForTool::DrawingForTool(std::unique_ptr<Work> work) : work_(std::move(work)) {}
DrawingForTool::~DrawingForTool() = default;

Result<std::unique_ptr<DrawingForTool>> DrawingForTool::Create(Drawing& source) {
    auto copy = NewCopyBeside(source);
    if (!copy) return copy.error();
    wrtmsg(GetMsg(msg::MakingReducedCopy));
    auto work = std::make_unique<Work>(
        Work{.source = source, .copy = *std::move(copy), .options = {}, .run = std::nullopt, .starting = {}});
    Drawing& target = *work->copy->Content();
    work->starting = LyrFirstAddr(target);
    // The run is made only after the Work has reached its final place; made earlier, it would
    // refer to the options of the temporary that was moved from.
    work->run.emplace(source, target, work->options);
    return std::make_unique<DrawingForTool>(std::move(work));
}

Drawing& DrawingForTool::Target() const { return *work_->copy->Content(); }

Result<lgl_addr> DrawingForTool::NewLayer(std::string_view name) { return work_->run->NewLayer(name); }

Result<lgl_addr> DrawingForTool::LayerFor(lgl_addr sourceLayer) { return work_->run->LayerFor(sourceLayer); }

// Ends the use of the tool. The store is closed on the way, so Target, NewLayer and LayerFor must
// not be called afterwards, nor Finish a second time.
Result<> DrawingForTool::Finish(const FilePath& file) {
    Drawing& target = Target();
    {
        const Unrecorded quiet(work_->source);
        // The current layer may have come already, as the layer of a symbol's entities of the same name.
        if (auto current = work_->run->LayerFor(work_->source.Vars().layers.current); !current) return current.error();
        if (auto finished = work_->run->Finish(); !finished) return finished;
    }
    DropStartingLayer(target, work_->starting, work_->run->MadeLayers());
    if (auto updated = UpdateDrawingFile(target); !updated) return updated.error();
    auto closed = work_->copy->CloseStore();
    if (!closed) return closed.error();
    SafeWriter writer(file);
    writer.WriteContentOf(**closed);
    return writer.Commit();
}

Result<> SymbolToDrawing(const TSymbolRec& symbol, const FilePath& file) {
    Drawing& source = *symbol.drawing;
    auto tool = DrawingForTool::Create(source);
    if (!tool) return tool.error();
    Drawing& target = (*tool)->Target();
    {
        const Unrecorded quiet(source);
        const Unrecorded quietTarget(target);
        // Old marks go first, so that just the symbols met under this symbol are marked. They are
        // copied before the entities that refer to them.
        sym_clearRef(source);
        ForEachSymbolEntity(symbol, [](const TSymbolRec& used) { MarkSymbolUsed(used); });
        if (!CopyUsedSymbols(source, target, Redefine::No)) return Because(msg::CrunchTargetFull);
        for (const TEntityRec& ent : EntityChain(source, symbol.entities.first)) {
            auto into = (*tool)->LayerFor(ent.layer);
            if (!into) return into.error();
            // The layer record is read and stored again for each entity, because neighbours in the
            // symbol may lie on different layers, and two of them may share one.
            TLayerRec layer = GetLayerChecked(target, *into);
            if (!DbCopyEntity(layer, ent)) return Because(msg::CrunchTargetFull);
            DbPutLayer(layer);
        }
    }
    return (*tool)->Finish(file);
}

PurgeSwitches ReadPurgeSwitches(PurgeUse use) {
    PurgeSwitches switches;
    // A key missing from the INI means drop for layer sets and keep for the other uses. The keys
    // look like "Symbols(Automatic)" or "Layers()".
    const bool byDefault = use == PurgeUse::LayerSets;
    for (const SwitchKey& key : SwitchKeys) {
        switches.*key.field = Read_Ini_Bool("Purge", std::string(key.word) + std::string(SuffixOf(use)), byDefault);
    }
    return switches;
}

void WritePurgeSwitches(PurgeUse use, const PurgeSwitches& switches) {
    for (const SwitchKey& key : SwitchKeys) {
        Write_Ini_Bool("Purge", std::string(key.word) + std::string(SuffixOf(use)), switches.*key.field);
    }
}

Result<std::unique_ptr<Drawing>> OpenDrawingCopy(const FilePath& file) {
    auto read = LoadFileForReading(file);
    if (!read) return Because(DrawingRefusalMsg(read.error()));
    return std::move(read->drawing);
}

ReducedCopyOptions EverythingOf(Drawing& drawing) {
    ReducedCopyOptions options;
    for (const TLayerRec& layer : Layers(drawing)) options.layers.push_back(layer.addr);
    for (const SavedViewRec& view : SavedViews(drawing)) {
        if (!view.hidden) {
            options.views.push_back(view.addr);
        } else if (std::ranges::find(options.sheets, view.ownerNumber) == options.sheets.end()) {
            options.sheets.push_back(view.ownerNumber);
        }
    }
    for (const SavedViewRec& view : SavedViews(drawing, drawing.Vars().views.multiViews))
        options.views.push_back(view.addr);
    // Multi-views share the list with saved views. CopyViews walks the two chains apart and looks
    // up both in it.
    return options;
}

// The drawing and the file are closed before the work file is removed, as some systems do not
// delete an open file.
ReducedCopy::~ReducedCopy() {
    drawing_.reset();
    file_.reset();
    (void)RemoveFile(workFile_);
}

// May be called again and then gives the same file. The first call ends the drawing, so references
// from Content() are void even if the opening fails. The file stays owned by this object.
Result<const File*> ReducedCopy::CloseStore() {
    if (file_) return &*file_;
    drawing_.reset();
    auto opened = File::Open(workFile_);
    if (!opened) return opened.error();
    file_ = *std::move(opened);
    return &*file_;
}

Result<FilePath> MakeWorkFileName(const FilePath& drawingFile) { return FreshWorkFile(drawingFile); }

std::optional<lgl_addr> CopyViewBetween(const SavedViewRec& view, Drawing& target, ChainEnds& chain,
                                        const LayerTranslation& layers) {
    SavedViewRec copy = view;
    copy.drawing = target;
    // These addresses belong to the source. They are emptied before the layers are added, so that
    // the copy builds lists of its own.
    copy.addr = copy.next = copy.prev = copy.curLayer = {};
    copy.layers = copy.attributes = {};
    for (const lgl_addr shown : ViewLayers(view)) {
        const auto mapped = layers.find(shown);
        if (mapped == layers.end()) continue;
        if (!ViewAddLayer(copy, mapped->second)) return std::nullopt;
        // Leaves the last copied layer as the current one for the case that the view's own did not
        // come. With layers A, B and C shown, C current and only A and B copied, the copy has B.
        copy.curLayer = mapped->second;
    }
    if (const auto current = layers.find(view.curLayer); current != layers.end()) copy.curLayer = current->second;
    if (!NewSavedView(copy, chain, WithLayers::No) || !CopyAtrChain(view, AttribOwner(copy)) || !view_update(copy))
        return std::nullopt;
    return copy.addr;
}

Result<std::unique_ptr<ReducedCopy>> BuildReducedCopy(Drawing& source, const ReducedCopyOptions& options) {
    if (options.layers.empty()) return Because(msg::ChooseLayersToCopy);
    auto made = NewCopyBeside(source);
    if (!made) return made.error();
    std::unique_ptr<ReducedCopy> copy = *std::move(made);
    Drawing& target = *copy->Content();
    // Set before the filling starts, so that the store already has its kind when records are
    // written.
    target.Store().fileKind = options.kind;
    wrtmsg(GetMsg(msg::MakingReducedCopy));

    auto filled = FillNewStore(source, target, options);
    // On failure `copy` goes out of scope, and its destructor removes the work file.
    if (!filled) return filled.error();
    copy->layersLeftOut = *filled;
    return copy;
}

Result<std::unique_ptr<Drawing>> BuildLayerSetFrame(Drawing& source, const ReducedCopyOptions& options) {
    auto made = NewDrawing(MemoryStoreFile());
    if (!made) return made.error();
    Drawing& target = **made;
    target.Store().fileKind = FileKind::LayerSet;
    ReducedCopyOptions set = options;
    set.kind = FileKind::LayerSet;
    // Empty layers stay in a set whatever the switches say, because layer files are matched to
    // layers by position when the set is read.
    set.drop.emptyLayers = false;

    if (auto filled = FillNewStore(source, target, set); !filled) return filled.error();
    return std::move(*made);
}

Result<std::unique_ptr<ReducedCopy>> PurgeForSaving(Drawing& drawing) {
    ReducedCopyOptions options = EverythingOf(drawing);
    options.drop = ReadPurgeSwitches(PurgeUse::Automatic);
    auto copy = BuildReducedCopy(drawing, options);
    if (copy) {
        // The store is closed here already, so a failure to reopen the work file counts as a
        // failed purge.
        if (auto closed = (*copy)->CloseStore(); !closed) copy = closed.error();
    }
    return copy;
}

// A failed purge is shown in a warning box with its reason, while success only leaves lines of
// text.
void TellPurge(const Result<std::unique_ptr<ReducedCopy>>& purge) {
    if (!purge) {
        ShowMsgDlg(GetMsg(msg::PurgeFailed) + purge.error().text, BoxKind::Warning);
        return;
    }
    if ((*purge)->layersLeftOut > 0)
        WrtReport(GetMsg(msg::EmptyLayersLeftOut) + std::to_string((*purge)->layersLeftOut));
    wrtmsg(GetMsg(msg::DrawingPurged));
}

Result<> RunReducedCopy(Drawing& source, const FilePath& file, const ReducedCopyOptions& options) {
    const BusyCursor busy;
    const auto rebase = [&](const FilePath& from, const FilePath& to) {
        if (FileHooks().rebaseXRefPaths) FileHooks().rebaseXRefPaths(source, from, to);
    };
    Result<std::unique_ptr<ReducedCopy>> copy = Error{};
    {
        const Unrecorded quiet(source);
        // The source's reference paths are rebased to the new file for the time of the copying, so
        // that the copied records already hold them as that file needs them. The guard turns them
        // back when the block ends, whether the copy worked or not.
        rebase(source.Path(), file);
        const Finally back([&] { rebase(file, source.Path()); });
        copy = BuildReducedCopy(source, options);
    }
    if (!copy) return copy.error();
    return WriteCopyFile(**copy, options.kind, file);
}

namespace {

// The saved views that the chains hold.
std::set<lgl_addr> ViewsIn(Drawing& drawing, std::initializer_list<const ChainEnds*> chains) {
    std::set<lgl_addr> views;
    for (const ChainEnds* chain : chains)
        for (const SavedViewRec& view : SavedViews(drawing, *chain)) views.insert(view.addr);
    return views;
}

}  // namespace

Result<int> ImportIntoDrawing(Drawing& source, Drawing& target, const ReducedCopyOptions& options) {
    ReducedCopyOptions import = options;
    import.drop = {};
    const lgl_addr wasCurrent = target.Vars().layers.current;
    // The drawing may hold the same walls already: copies get stamps of their own, which their openings follow.
    const TimeStampUpdate renewStamps(UpdateKind::Plain);
    CrunchRun run(source, target, import, true);
    TDrawingVars& vars = target.Vars();
    // Views that were there before are noted by address, so that an undo can tell them from those
    // the run added.
    const std::set<lgl_addr> hadViews = ViewsIn(target, {&vars.views.saved, &vars.views.multiViews});
    const auto undo = [&](const Error& why) -> Result<int> {
        // The current layer is put back before the made ones are deleted, since it may be one of
        // them.
        SetCurrentLayer(target, wasCurrent);
        for (const lgl_addr layer : run.MadeLayers()) (void)lyr_unlink(target, layer, LayerStorage::Delete);
        for (ChainEnds* chain : {&vars.views.saved, &vars.views.multiViews}) {
            // Collected first and deleted afterwards, because deleting during the walk would cut
            // the chain being walked.
            std::vector<SavedViewRec> made;
            for (const SavedViewRec& view : SavedViews(target, *chain))
                if (!hadViews.contains(view.addr)) made.push_back(view);
            for (SavedViewRec& view : made) DeleteSavedView(view, *chain, InformReferences::No);
        }
        return why;
    };
    // A set's tables are only its attributes, taken once all its layers are read, so that a set that fails changes
    // nothing. The symbols that its layers use come with their files.
    const bool set = options.kind == FileKind::LayerSet;
    // A source damaged past what opening it checks fails in the middle of the copy: it is refused as any other.
    const QuietDbErrors quiet;
    try {
        SymbolNames had;
        for (const TSymbolRec& symbol : Symbols(target)) had.insert(symbol.name.str());
        if (options.takeSettings && !set) {
            // `true`, since the target has tables of its own: only names that it lacks come in.
            if (auto tables = run.CopyTables(true); !tables) return undo(tables.error());
        } else if (!set && !CopyMissingSymbols(source, target)) {
            return undo(Because(msg::CrunchTargetFull));
        }
        if (auto layers = run.CopyLayers(); !layers) return undo(layers.error());
        if (auto views = run.CopyViews(); !views) return undo(views.error());
        if (options.takeSettings && set) {
            if (auto tables = run.CopyTables(true); !tables) return undo(tables.error());
        }
        if (options.takeSettings) {
            // The settings of the source replace those of the drawing, but the drawing keeps its
            // own dates of creation and last use.
            const ProjectVars stamps = target.Vars().project;
            VarsImage image;
            PackVarsImage(source.Vars(), image);
            AdoptVarsImage(image, target.Vars());
            target.Vars().project.created = stamps.created;
            target.Vars().project.lastUsed = stamps.lastUsed;
        } else {
            SymbolNames imported;
            for (const TSymbolRec& symbol : Symbols(target)) {
                // Only names that came with this import may be deleted. If the drawing had DOOR
                // and the import brings DOOR and LAMP, just LAMP is checked for use.
                if (!had.contains(symbol.name.str())) imported.insert(symbol.name.str());
            }
            DeleteUnreferencedSymbols(target, imported);
        }
        const lgl_addr firstMade = run.MadeLayers().empty() ? wasCurrent : run.MadeLayers().front();
        // Only a layer set moves the current layer: to what its own current one became, else to
        // the first made, else to where it was.
        SetCurrentLayer(target, set ? run.Translated(source.Vars().layers.current, firstMade) : wasCurrent);
        return static_cast<int>(run.MadeLayers().size());
    } catch (const EZandrikInvalidOperation& damage) {
        return undo(set ? Because(msg::LayerSetUnreadable) : Error{.text = damage.what()});
    }
}

}  // namespace zk
