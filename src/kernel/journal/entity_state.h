// The stored state of an entity or a void, for the records that save and restore it.
#pragma once

#include "kernel/journal/replay.h"

namespace zk {

// The whole record, with the chains that it owns. A chain that has been lengthened for a coming write is cut back by
// giving the blocks that it needs.
ChainImage ImageOf(TDrawingStore& store, lgl_addr address, Role role, int blockCount = std::numeric_limits<int>::max());

// Makes a polyline's flag agree with its chain of voids.
void MarkHasVoids(TDrawingStore& store, lgl_addr polyline, const Shape& shape);

// Makes the entity a member of exactly these selection sets.
void SelectionSetsRestore(Drawing& drawing, lgl_addr entity, std::uint32_t sets);

}  // namespace zk
