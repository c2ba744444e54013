// Reading, adding, changing and deleting entities: read a record, change it, write it back.
//
//     TEntityRec line = InitEntity(EntityKind::Line);
//     line.line = {from, to};
//     ent_add(line);
//     line.colour = 3;
//     ent_update(line);
//
// Every change is journalled. One that a locked layer forbids says so on the error line, and answers false. A record
// may be kept while its neighbours come and go: its place in the chain is always taken from the store.
#pragma once

#include <optional>

#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {

inline std::optional<TEntityRec> ent_get(lgl_addr address, ObjectLoad load = ObjectLoad::Cached) {
    return DbGetEntity(CurrentDrawing(), address, load);
}

// For an entity that must exist: anything else is a database error.
TEntityRec DbGetEntityOrFail(Drawing& drawing, lgl_addr address);
inline TEntityRec GetEntityOrFail(lgl_addr address) { return DbGetEntityOrFail(CurrentDrawing(), address); }

// Whether the entity is stored, and on a layer that may be changed. A refusal is explained on the error line.
bool MayChangeEntity(const TEntityRec& ent);

// Stores the record as the layer's last entity, and gives it its address and the style. It also joins the selection
// set that collects new entities, when there is one.
// `after` places it in the layer's chain as AddOptions::after does.
bool AddEntityToLayer(Drawing& drawing, TEntityRec& ent, const TEntityStyleRec& style, lgl_addr layer,
                      std::optional<lgl_addr> after = std::nullopt);
inline bool AddEntityToLayer(TEntityRec& ent, const TEntityStyleRec& style, lgl_addr layer) {
    return AddEntityToLayer(CurrentDrawing(), ent, style, layer);
}

// The same with the current layer and style of the record's drawing.
bool ent_add(TEntityRec& ent);

// Whether the record can be written back, to the layer that it names and from the one that it is on: what changes
// the chains that it heads asks this first, so that a refused write cannot leave the stored record heading blocks
// that were freed or leave out blocks that were added.
bool MayWriteBack(const TEntityRec& ent);

// Writes the record back. When it names another layer, the entity moves to the end of that. Its selection sets stay as
// they are. False also for a record that is not IsStorable, or that has grown beyond the room in the store.
bool ent_update(TEntityRec& ent);

// The same for a record that needs the blocks it has, and whose selection bits are to be stored too.
bool UpdateEntityInPlace(TEntityRec& ent);

// Writes the record into the chain at an address and keeps its layer's extents up to date. It looks at no lock.
bool DbWriteEntity(TEntityRec& ent, lgl_addr address);

// Deletes the entity with all that its record refers to. The record loses its address, but keeps the link that ent_next
// follows.
bool ent_del(TEntityRec& ent);

// The part of ent_del that needs no layer, for entities of symbols: the caller mends the ends and count of the chain.
void ReleaseEntityStorage(TEntityRec& ent);

// Moves the entity from its old layer to the end of the layer that its record names.
bool DbMoveEntityToLayer(TEntityRec& ent, lgl_addr oldLayer);

// Puts `moved` right after `anchor`, on its layer and in its group. Both records are read afresh.
bool ent_relink(TEntityRec& anchor, TEntityRec& moved);

// Marks an entity so that searches with mode_ignore pass over it. The mark is not journalled.
void ent_setunused(const TEntityRec& ent, bool unused = true);

}  // namespace zk
