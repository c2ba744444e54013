#include "kernel/model/undo/record_makers.h"

#include <optional>

#include "kernel/journal/journal.h"
#include "kernel/journal/replay.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

// An object's change reads of its entity only the address, the layer and the style, which lie in the head; an object
// not yet in the index is loaded from the whole record. Gives the object where the index knew it and it was
// regenerated.
TZKEntityObj* RegenerateObject(Drawing& drawing, lgl_addr entity) {
    TDrawingStore& store = drawing.Store();
    if (!IsObjectEntityKind(stored::Kind.Get(store, entity))) return nullptr;
    TZKEntityObj* known = ObjectIndex(drawing).ObjectOf(entity);
    if (!known) {
        const std::optional<TEntityRec> ent = DbGetEntity(drawing, entity);
        if (TZKEntityObj* object = ent ? ObjectOf(*ent) : nullptr) object->RegenerateFrom(*ent);
        return nullptr;
    }
    TEntityRec head;
    if (known->IsWithdrawn() || !ReadEntityHeadBlocks(store, entity, head)) return nullptr;
    head.addr = entity;
    head.drawing = drawing;
    known->RegenerateFrom(head);
    return known;
}

// A layer is marked changed where it is held, as a walk of the journal holds them, or else where it is stored.
void MarkLayerChanged(Drawing& drawing, lgl_addr address) {
    if (TLayerRec* held = HeldLayer(drawing, address)) {
        held->changed = true;
        return;
    }
    std::optional<TLayerRec> layer = DbGetLayer(drawing, address);
    if (layer && !std::exchange(layer->changed, true)) DbPutLayerNoUndo(*layer);
}

// `known` is the entity's object where the index knew it: a running deferral notes that one by its address and measures
// it once the walk has drawn it, so that nothing of its record but the layer is read here.
void NoteOnLayer(Drawing& drawing, lgl_addr entity, TZKEntityObj* known) {
    if (!Switches().widenExtents || WalkSettlesLayerExtents(drawing) ||
        (known && DeferObjectExtents(drawing, entity, *known))) {
        return MarkLayerChanged(drawing, stored::Layer.Get(drawing.Store(), entity));
    }
    TEntityRec ent;
    if (!DbGetEntity(drawing, entity, ent)) return;
    std::optional<TLayerRec> layer = DbGetLayer(drawing, ent.layer);
    if (!layer) return;
    if (!DeferObjectExtents(ent)) {
        AddEntityToExtents(ent, *layer);
    } else if (std::exchange(layer->changed, true)) {
        return;
    }
    DbPutLayerNoUndo(*layer);
}

// What the display list kept of an object is shown again by the address of its entity alone: only an object that is
// drawn anew is read.
void DrawWaiting(Drawing& drawing, lgl_addr entity, bool toDisplayList, bool measure, std::uint64_t kept) {
    TDrawingStore& store = drawing.Store();
    const bool object = store.IsAllocated(entity) && IsObjectEntityKind(stored::Kind.Get(store, entity));
    if (object && kept && Hooks().showKept && Hooks().showKept(drawing, entity, kept)) {
        if (measure) WidenDrawnObject(drawing, entity);
        return;
    }
    const std::optional<TEntityRec> ent = DbGetEntity(drawing, entity);
    if (!ent) return;
    if (Hooks().drawEntity) Hooks().drawEntity(*ent, static_cast<int>(DrawMode::Draw), toDisplayList);
    if (measure) WidenDrawnObject(*ent);
}

void ConnectReplay(ReplayHooks& hooks) {
    hooks.beginDeferral = BeginObjectExtentsDeferral;
    hooks.endDeferral = EndObjectExtentsDeferral;
    hooks.settled = [](Drawing& drawing, lgl_addr entity) {
        NoteOnLayer(drawing, entity, RegenerateObject(drawing, entity));
    };
    hooks.drawWaiting = DrawWaiting;
    hooks.beginHold = [](Drawing& drawing) { ObjectIndex(drawing).BeginHold(); };
    hooks.endHold = [](Drawing& drawing) { ObjectIndex(drawing).EndHold(); };
    hooks.together = [](Drawing& drawing, FunctionRef<void()> apply) {
        const LayerHold layers(drawing);
        apply();
    };
}

}  // namespace

void ConnectJournalRecords() {
    RecordMakers& makers = JournalRecordMakers();
    makers.addEnt = [](TZKUndoBuf& journal, const TEntityRec& ent) { journal.MakeAddEnt(ent); };
    makers.delEnt = [](TZKUndoBuf& journal, const TEntityRec& ent) { journal.MakeDelEnt(ent); };
    makers.changeEnt = [](TZKUndoBuf& journal, const TEntityRec& ent) { return journal.MakeChangeEnt(ent); };
    makers.changeEntHdr = [](TZKUndoBuf& journal, const TEntityRec& ent) { return journal.MakeChangeEntHdr(ent); };
    makers.changeSets = [](TZKUndoBuf& journal, lgl_addr entity, std::uint32_t sets) {
        journal.MakeChangeSets(entity, sets);
    };
    makers.changeEntLayer = [](TZKUndoBuf& journal, const TEntityRec& ent, lgl_addr oldLayer, lgl_addr newLayer,
                               lgl_addr oldPrevious) {
        journal.MakeChangeEntLayer(ent, oldLayer, newLayer, oldPrevious);
    };
    makers.linkEnts = [](TZKUndoBuf& journal, const TEntityRec& anchor, const TEntityRec& moved) {
        journal.MakeLinkEnts(anchor, moved);
    };
    makers.entStopLink = [](TZKUndoBuf& journal, lgl_addr entity, bool groupEnd) {
        journal.MakeEntStopLink(entity, groupEnd);
    };
    makers.addAttrib = [](TZKUndoBuf& journal, const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner) {
        journal.MakeAddAttrib(attribute, ownerKind, owner);
    };
    makers.delAttrib = [](TZKUndoBuf& journal, const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner) {
        journal.MakeDelAttrib(attribute, ownerKind, owner);
    };
    makers.changeAttrib = [](TZKUndoBuf& journal, const TAttribRec& attribute) { journal.MakeChangeAttrib(attribute); };
    makers.erasedAttributes = [](TZKUndoBuf& journal) { journal.RecordErasedAttributes(); };
    makers.initLayer = [](TZKUndoBuf& journal, const TLayerRec& layer) { journal.MakeInitLayer(layer); };
    makers.changeLayer = [](TZKUndoBuf& journal, const TLayerRec& layer) { journal.MakeChangeLayer(layer); };
    makers.materialsByColour = [](TZKUndoBuf& journal, std::span<const std::uint16_t> before,
                                  std::span<const std::uint16_t> after) {
        journal.MakeMaterialsByColour(before, after);
    };
    makers.savedViews = [](TZKUndoBuf& journal) { journal.MakeSavedViews(); };
    makers.symbolDefinition = [](TZKUndoBuf& journal, const TSymbolRec& symbol, SymbolChange change) {
        journal.MakeSymbolDefinition(symbol, change);
    };
    ConnectReplay(ReplayFloorHooks());
}

}  // namespace zk
