/*
 * Adds entities to layers and writes changed records back. A write back first asks whether the
 * entity is stored and both its layers may be changed, then takes the links afresh from the store,
 * moves the entity if its record names another layer, and last stores the record. Adding goes
 * through the layer's record instead, which carries the chain and count, and ends by joining the
 * collecting selection set.
 */
#include "kernel/model/entities/entities.h"

#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/messages.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/validity.h"
#include "kernel/model/switches.h"
#include "kernel/store/chains.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

// The record may name a new layer while the store still has the old one, so a move needs both
// unlocked. The stored layer is read only once the address is known to be allocated.
bool MayWriteBack(const TEntityRec& ent) {
    if (!MayChangeEntity(ent)) return false;
    const lgl_addr storedLayer = stored::Layer.Get(ent.drawing->Store(), ent.addr);
    return (storedLayer == ent.layer || MayChangeLayer(*ent.drawing, storedLayer)) && IsStorable(ent);
}

namespace {

// The old layer comes from the store, so it must be read before the write replaces it with the
// record's.
bool WriteBack(TEntityRec& ent) {
    RefreshLinks(ent);
    return DbMoveEntityToLayer(ent, stored::Layer.Get(ent.drawing->Store(), ent.addr)) && DbWriteEntity(ent, ent.addr);
}

}  // namespace

TEntityRec DbGetEntityOrFail(Drawing& drawing, lgl_addr address) {
    TEntityRec ent;
    if (!DbGetEntity(drawing, address, ent)) RaiseDbError(DbError::EntityUnreadable);
    return ent;
}

bool MayChangeEntity(const TEntityRec& ent) {
    if (ent.drawing->Store().IsAllocated(ent.addr)) return MayChangeLayer(*ent.drawing, ent.layer);
    wrterri(msg::LayerLocked);
    return false;
}

bool AddEntityToLayer(Drawing& drawing, TEntityRec& ent, const TEntityStyleRec& style, lgl_addr layer,
                      std::optional<lgl_addr> after) {
    const AddOptions options{.widenExtents = Switches().widenExtents, .after = after, .lockChecked = true};
    // Under a hold the layer is changed where it is held, and written when the hold ends. What an entity changes of
    // its layer (chain, count, extents) is no change that the journal keeps of a layer.
    if (TLayerRec* held = HeldLayer(drawing, layer)) {
        // A held layer that is unlocked passes without a further question; only a locked one goes
        // on to MayChangeLayer.
        if (!LayerUnlocked(*held) && !MayChangeLayer(drawing, layer)) return false;
        if (!DbAddEntity(*held, ent, style, options)) return false;
    } else {
        if (!MayChangeLayer(drawing, layer)) return false;
        TLayerRec home = GetLayerChecked(drawing, layer);
        if (!DbAddEntity(home, ent, style, options)) return false;
        DbPutLayer(home);
    }

    const auto collector = drawing.Vars().sets.AppendTarget();
    if (collector) EntityFloorHooks().joinSet(SelectionSet{*collector}, ent);
    return true;
}

bool ent_add(TEntityRec& ent) {
    const TDrawingVars& vars = ent.drawing->Vars();
    return AddEntityToLayer(*ent.drawing, ent, vars.style, vars.layers.current);
}

bool ent_update(TEntityRec& ent) {
    if (!MayWriteBack(ent)) return false;

    TDrawingStore& store = ent.drawing->Store();
    // The caller's bits may be older than the sets, and writing them would undo joins made since
    // the record was read.
    ent.selectionBits = stored::SelectionBits.Get(store, ent.addr);

    // The journal reads the old entity during the write, so the chain must hold the longer of the two until then.
    const int needed = EntBlockCount(ent);
    const int held = ChainLength(store, ent.addr);
    if (needed > held && !ResizeBlockChain(store, ent.addr, needed)) return false;
    if (!WriteBack(ent)) return false;
    // Shrinking waits for the write: from 3 blocks to 2, the third is cut off only here, while
    // growth from 2 to 3 came before it.
    return needed >= held || ResizeBlockChain(store, ent.addr, needed);
}

bool UpdateEntityInPlace(TEntityRec& ent) { return MayWriteBack(ent) && WriteBack(ent); }

bool DbWriteEntity(TEntityRec& ent, lgl_addr address) {
    ent.addr = address;
    if (!StoreEntityRecord(ent)) return false;
    // In bulk the layer is left alone, so neither its extents nor its changed flag follow the
    // write.
    if (Switches().bulk) return true;

    if (auto layer = DbGetLayer(*ent.drawing, ent.layer)) {
        if (Switches().widenExtents && !EntityFloorHooks().deferExtents(ent)) {
            EntityFloorHooks().widenExtents(ent, *layer, false);
        }
        layer->changed = true;
        DbPutLayer(*layer);
    }
    return true;
}

void ent_setunused(const TEntityRec& ent, bool unused) { stored::Unused.Set(ent.drawing->Store(), ent.addr, unused); }

}  // namespace zk
