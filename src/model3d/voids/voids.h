// The voids of polygons and slabs: making entities voids of a host, deleting a void, and making one an entity again.
#pragma once

#include <optional>

#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"
#include "kernel/records/set_number.h"

namespace zk {

// The one entity of the set; nothing when it holds none or more.
std::optional<TEntityRec> ss_single_ent(SelectionSet set);

// The void of the host with an edge nearest to the point as the current view shows it, within the pick aperture.
std::optional<TEntityRec> FindNearVoid(const TEntityRec& host, Point at);

// Each selected polygon or slab without voids of its own, other than the host, becomes a void of the host; the void
// is stored before the entity is deleted, so a void that the store refuses leaves the entity as it was. Returns how
// many became voids. The host is read again.
int AddVoidsFromSelection(TEntityRec& host, const TModeRec& selection);

// False, with the void kept, when the host cannot be written back.
bool DeleteVoid(TEntityRec& host, const TEntityRec& hole);

// Adds a polygon or slab of the host's kind and style, with the void's outline, to the current layer, and then deletes
// the void. False, with the void kept, when the entity cannot be added or the host cannot be written back.
bool DetachPolygonVoid(TEntityRec& host, const TEntityRec& hole);

void RegisterVoids();

}  // namespace zk
