#include "kernel/model/extents/drawing_extents.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/extents/messages.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/switches.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

bool ShowsAnything(const TLayerRec& layer) { return layer.on && layer.entCount > 0; }

// Adding an entity widens its layer's extents, but changing or deleting one may leave them too wide. This hears of
// every such edit from the measuring of the layers on; until it exists, no measure can be trusted.
//
// It also keeps the journal's position at the last measuring, with the boxes found. A walk of the journal that comes
// back there leaves every entity as it was then, so the boxes are put back rather than measured again: undoing an
// erase costs no walk of the drawing. A change that the journal does not take, no walk brings back.
class ExtentsWatch {
public:
    explicit ExtentsWatch(Drawing& drawing)
        : drawing_(drawing),
          edits_(Events().entityChanged.Listen([this](Drawing& edited, lgl_addr, EntityChange change) {
              if (&edited == &drawing_) Edited(change);
          })),
          undos_(Events().undoWalked.Listen([this](Drawing& walked) {
              if (&walked == &drawing_) stale_ = !PutBackMeasured();
          })) {}

    bool Stale() const { return stale_; }
    // Until the end of the present walk of the journal, which finds whether the measured boxes hold again.
    void Distrust() { stale_ = true; }

    void Measured() {
        stale_ = false;
        const TZKUndoBuf& journal = drawing_.Journal();
        const std::optional<std::uint64_t> position = journal.IsWalking() ? std::nullopt : journal.Position();
        measured_.reset();
        if (!position) return;
        measured_.emplace(MeasuredLayers{*position, {}});
        for (const TLayerRec& layer : Layers(drawing_)) measured_->boxes.push_back({layer.addr, StoredExtents(layer)});
    }

private:
    struct MeasuredLayers {
        std::uint64_t position;
        std::vector<std::pair<lgl_addr, Box>> boxes;  // in the order of the layers
    };

    void Edited(EntityChange change) {
        const TZKUndoBuf& journal = drawing_.Journal();
        if (!journal.IsRecording() && !journal.IsWalking()) measured_.reset();
        // An entity added while adding does not widen its layer leaves the layer's box too narrow.
        if (change != EntityChange::Added || !Switches().widenExtents) stale_ = true;
    }

    // Whether the journal stands where the layers were measured, with the same layers, whose boxes are then as found.
    bool PutBackMeasured() {
        if (!measured_ || drawing_.Journal().Position() != measured_->position) return false;
        std::vector<TLayerRec> layers;
        for (const TLayerRec& layer : Layers(drawing_)) layers.push_back(layer);
        const auto sameLayer = [](const TLayerRec& layer, const auto& kept) { return layer.addr == kept.first; };
        if (!std::ranges::equal(layers, measured_->boxes, sameLayer)) return false;
        const NoWorkWrites measured(drawing_.Store());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (StoredExtents(layers[i]) == measured_->boxes[i].second) continue;
            SetStoredExtents(layers[i], measured_->boxes[i].second);
            DbPutLayer(layers[i]);
        }
        return true;
    }

    Drawing& drawing_;
    bool stale_ = false;
    std::optional<MeasuredLayers> measured_;
    Subscription edits_, undos_;
};

bool MayBeTooWide(const Drawing& drawing) {
    const ExtentsWatch* watch = drawing.Find<ExtentsWatch>();
    return !watch || watch->Stale();
}

void MeasureLayer(Drawing& drawing, lgl_addr address, ExtentsMode mode) {
    TModeRec search = mode_init(drawing);
    mode_1lyr(search, address);
    const Box box = ModeExtents(std::move(search), mode);

    TLayerRec layer = GetLayerChecked(drawing, address);  // only now: measuring an xref may write to it
    SetStoredExtents(layer, box);
    const NoWorkWrites measured(drawing.Store());
    DbPutLayer(layer);
}

Box ShownLayerExtents(Drawing& drawing) {
    Box box;
    for (const TLayerRec& layer : Layers(drawing)) {
        if (ShowsAnything(layer)) box.Grow(StoredExtents(layer));
    }
    return box.IsEmpty() ? Box{{}, {}} : box;
}

// Whether a walk of the search finds the box that the layers keep once they are measured: one of whole layers that
// nothing narrows, clips or loads afresh.
bool LayersAnswer(const TModeRec& search) {
    Drawing& drawing = *search.drawing;
    const bool wholeLayers = search.scan == Scan::LayersOn || search.scan == Scan::AllLayers;
    const bool narrowed = search.locks != LockFilter::Any || search.stopAtEnd || search.oneGroup || search.oneEntity ||
                          search.kinds || search.window || search.fence || search.attribute || search.filter ||
                          search.skipUnused || search.skipTextsAndObjects;
    // The layers were measured with the clip cube, which only the plain mode leaves out, and a mode but the plain one
    // measures a loaded xref afresh.
    return wholeLayers && !narrowed && !drawing.Vars().view.clipOn && !XRefSpaces(drawing).MayShowDrawings();
}

// The box that the layers keep, while every edit since they were measured has only widened them; nothing when the
// search would have to walk.
std::optional<Box> KeptExtents(const TModeRec& search) {
    Drawing& drawing = *search.drawing;
    if (!LayersAnswer(search) || MayBeTooWide(drawing)) return std::nullopt;
    Box box;
    for (const TLayerRec& layer : Layers(drawing)) {
        if (!layer.entities.empty() && (layer.on || search.scan == Scan::AllLayers)) box.Grow(StoredExtents(layer));
    }
    return box;
}

}  // namespace

Box ModeExtents(TModeRec search, ExtentsMode mode) {
    if (const std::optional<Box> kept = KeptExtents(search)) return *kept;
    Box box;
    for (const TEntityRec& ent : Entities(std::move(search))) box.Grow(ent_extent(ent, mode).value_or(Box{}));
    return box;
}

Box ModeExtentsMeasuringLayers(TModeRec search, ExtentsMode mode) {
    Drawing& drawing = *search.drawing;
    if (MayBeTooWide(drawing) && LayersAnswer(search) && MayMeasureExtents(drawing) && !drawing.Store().IsReadOnly()) {
        // The boxes are worked out from the entities, which the journal brings back: no step of the user's.
        const Unrecorded derived(drawing);
        minmax_fixlayers(drawing, ExtentsMode::Display);
    }
    return ModeExtents(std::move(search), mode);
}

bool MayMeasureExtents(const Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    return vars.view.projection != ProjectionKind::Perspective || vars.perspective.keysPan;
}

void minmax_fixlayers(Drawing& drawing, ExtentsMode mode) {
    if (!MayMeasureExtents(drawing)) return wrterri(msg::NoExtentsInPerspective);
    const BusyCursor busy;
    for (const TLayerRec& layer : Layers(drawing)) {
        if (mode != ExtentsMode::Plot || ShowsAnything(layer)) MeasureLayer(drawing, layer.addr, mode);
    }
    if (mode != ExtentsMode::Plot) drawing.Get<ExtentsWatch>().Measured();
}

void RecomputeLayerExtents(Drawing& drawing) {
    const BusyCursor busy;
    for (const TLayerRec& layer : Layers(drawing)) MeasureLayer(drawing, layer.addr, ExtentsMode::Plain);
    drawing.Get<ExtentsWatch>().Measured();
}

bool WalkSettlesLayerExtents(Drawing& drawing) {
    ExtentsWatch* watch = drawing.Find<ExtentsWatch>();
    if (!watch || !drawing.Journal().IsWalking()) return false;
    watch->Distrust();
    return true;
}

Box extents_dwg(Drawing& drawing, Recompute recompute) {
    if (recompute == Recompute::Yes || MayBeTooWide(drawing)) minmax_fixlayers(drawing, ExtentsMode::Display);
    return ShownLayerExtents(drawing);
}

Box extents_dwg2(Drawing& drawing, Recompute recompute) {
    if (recompute == Recompute::Yes) {
        wrtmsgi(msg::MeasuringExtents);
        minmax_fixlayers(drawing, ExtentsMode::Plot);
    } else if (MayBeTooWide(drawing)) {
        minmax_fixlayers(drawing, ExtentsMode::Display);
    }
    return ShownLayerExtents(drawing);
}

void SymExtentsFix(TSymbolRec& symbol) {
    Drawing& drawing = *symbol.drawing;
    const bool widenOnly = Prefs().newSymbolExtents;
    const Seen seen = SeenThrough(drawing.Vars().view.projection);

    Box box = widenOnly ? StoredExtents(symbol) : Box{};
    for (const TEntityRec& ent : SymbolEntities(symbol)) {
        if (widenOnly && ent.kind == EntityKind::Marker) continue;
        if (EntLayerShown(drawing, ent, seen)) box.Grow(ent_extent(ent).value_or(Box{}));
    }
    SetStoredExtents(symbol, box);
}

}  // namespace zk
