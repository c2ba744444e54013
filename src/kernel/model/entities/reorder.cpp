// Moving entities between layers, and within one.
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/records/events.h"
#include "kernel/store/entity_fields.h"

namespace zk {
namespace {

// Both entities must already be in the given layer: in a chain A B C D, moving D behind A gives A
// D B C.
void MoveBehind(Drawing& drawing, lgl_addr layerAddress, lgl_addr anchor, lgl_addr moved) {
    TDrawingStore& store = drawing.Store();
    const lgl_addr behindAnchor = stored::Next.Get(store, anchor);
    // Already in place: nothing is written and no event is sent.
    if (behindAnchor == moved) return;

    TLayerRec layer = GetLayerChecked(drawing, layerAddress);
    // An anchor with nothing behind it must be the layer's last; otherwise chain and layer record
    // disagree, and this stops before any link is changed.
    if (!behindAnchor && layer.entities.last != anchor) RaiseDbError(DbError::AnchorNotLast);
    RetractEnds(store, layer.entities, moved, {DbError::RelinkedEntityNotFirst, DbError::RelinkedEntityNotLast});
    JoinNeighbours(store, moved);
    LinkEntityAfter(store, layer.entities, anchor, moved);
    DbPutLayer(layer);
    Events().entityChanged(drawing, moved, EntityChange::Changed);
}

}  // namespace

// The caller has already put the new layer in `ent.layer`, while the store still chains the entity
// in `oldLayer`. It goes to the end of the new layer's chain.
bool DbMoveEntityToLayer(TEntityRec& ent, lgl_addr oldLayer) {
    if (oldLayer == ent.layer) return true;
    Drawing& drawing = *ent.drawing;
    if (!MayChangeLayer(drawing, oldLayer) || !MayChangeLayer(drawing, ent.layer)) return false;

    TDrawingStore& store = drawing.Store();
    TLayerRec from = GetLayerChecked(drawing, oldLayer);
    TLayerRec to = GetLayerChecked(drawing, ent.layer);
    RetractEnds(store, from.entities, ent.addr, {DbError::MovedEntityNotFirst, DbError::MovedEntityNotLast});

    RefreshLinks(ent);
    // The entity before it takes over the end of the group, while `prev` still names the old
    // neighbour. The journal needs that old place too, so both come before the relinking.
    if (ent.groupEnd) DbSetGroupEnd(drawing, ent.prev, true);
    drawing.Journal().RecordChangeEntLayer(ent, from.addr, to.addr, ent.prev);

    JoinNeighbours(store, ent.addr);
    LinkEntityAfter(store, to.entities, to.entities.last, ent.addr);
    stored::Layer.Set(store, ent.addr, to.addr);
    RefreshLinks(ent);

    // The count is raised only afterwards, so 0 here means that the layer was empty before the
    // move.
    if (Switches().widenExtents) EntityFloorHooks().widenExtents(ent, to, to.entCount == 0);
    --from.entCount;
    ++to.entCount;
    DbPutLayer(from);
    DbPutLayer(to);
    Events().entityChanged(drawing, ent.addr, EntityChange::Changed);
    return true;
}

bool ent_relink(TEntityRec& anchor, TEntityRec& moved) {
    if (anchor.addr == moved.addr) return true;
    Drawing& drawing = *anchor.drawing;
    // Both records are read afresh, so changes the caller has not stored are lost.
    anchor = DbGetEntityOrFail(drawing, anchor.addr);
    moved = DbGetEntityOrFail(drawing, moved.addr);
    if (!MayChangeEntity(anchor) || !MayChangeEntity(moved)) return false;

    drawing.Journal().RecordLinkEnts(anchor, moved);
    if (moved.layer != anchor.layer) {
        moved.layer = anchor.layer;
        if (!UpdateEntityInPlace(moved)) return false;
    }
    if (moved.groupEnd) DbSetGroupEnd(drawing, moved.prev, true);
    MoveBehind(drawing, anchor.layer, anchor.addr, moved.addr);

    // The moved entity joins the anchor's group and takes its end mark, which must be read before
    // it is cleared. If B, the end, already follows A, A is marked above, B takes the mark back
    // here and A loses it: nothing changes.
    DbSetGroupEnd(drawing, moved.addr, DbIsGroupEnd(drawing, anchor.addr));
    DbSetGroupEnd(drawing, anchor.addr, false);
    RefreshLinks(anchor);
    RefreshLinks(moved);
    return true;
}

}  // namespace zk
