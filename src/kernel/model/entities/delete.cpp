// Deleting an entity, and giving back what it owns.
#include <utility>

#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/part_hooks.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/records/events.h"
#include "kernel/store/chains.h"
#include "kernel/store/entity_fields.h"

namespace zk {
namespace {

// The records that hang from the entity. Each deletion is journalled by itself.
void DeleteOwnedRecords(TEntityRec& ent) {
    DelAtrChain(ent);
    stored::Attributes.Set(ent.drawing->Store(), ent.addr, {});
    PartFloorHooks().releaseChains(ent);
}

// The texts that the entity keeps in chains of their own, and which the journal saves with it.
void FreeOwnedTexts(TDrawingStore& store, TEntityRec& ent) {
    switch (ent.kind) {
    case EntityKind::SymbolRef:
        FreeChainChecked(store, ent.symbolRef.nameChain);
        FreeChainChecked(store, ent.symbolRef.valueBlock);
        break;
    case EntityKind::XRef: FreeChainChecked(store, ent.xref.nameChain); break;
    case EntityKind::AttribText:
        FreeChainChecked(store, ent.text.field.tag);
        FreeChainChecked(store, ent.text.field.prompt);
        FreeChainChecked(store, ent.text.field.defaultValue);
        break;
    default: break;
    }
}

}  // namespace

void ReleaseEntityStorage(TEntityRec& ent) {
    Drawing& drawing = *ent.drawing;
    TDrawingStore& store = drawing.Store();

    ent.selectionBits = stored::SelectionBits.Get(store, ent.addr);
    if (ent.selectionBits != 0) PartFloorHooks().leaveSets(ent);
    if (ent.kind == EntityKind::XRef) PartFloorHooks().releaseXRef(ent);
    DeleteOwnedRecords(ent);

    RefreshLinks(ent);
    if (ent.groupEnd) DbSetGroupEnd(drawing, ent.prev, true);
    drawing.Journal().RecordDelEnt(ent);
    JoinNeighbours(store, ent.addr);
    FreeOwnedTexts(store, ent);
    if (IsObjectEntityKind(ent.kind)) PartFloorHooks().releaseObject(ent);

    const lgl_addr address = std::exchange(ent.addr, {});
    FreeBlockChain(store, address);
    Events().entityChanged(drawing, address, EntityChange::Deleted);
}

bool ent_del(TEntityRec& ent) {
    Drawing& drawing = *ent.drawing;
    TDrawingStore& store = drawing.Store();
    if (store.IsAllocated(ent.addr)) ent.layer = stored::Layer.Get(store, ent.addr);
    if (!MayChangeEntity(ent)) return false;

    // Only the count and the chain change, which the journal keeps with the entity, not with the layer. The ends are
    // worked out while the entity's links still stand, and written after the journal has seen it on its layer.
    constexpr ChainErrors NotAnEnd{DbError::DeletedEntityNotFirst, DbError::DeletedEntityNotLast};
    if (TLayerRec* held = HeldLayer(drawing, ent.layer)) {
        // An erase of thousands comes here for each: the held record is changed where it lies, not copied out and in.
        ChainEnds ends = held->entities;
        RetractEnds(store, ends, ent.addr, NotAnEnd);
        ReleaseEntityStorage(ent);
        held->entities = ends;
        --held->entCount;
        return true;
    }
    TLayerRec layer = GetLayerChecked(drawing, ent.layer);
    RetractEnds(store, layer.entities, ent.addr, NotAnEnd);
    ReleaseEntityStorage(ent);
    --layer.entCount;
    DbPutLayerNoUndo(layer);
    return true;
}

}  // namespace zk
