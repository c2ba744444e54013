// Joining two walls that meet end to end into one, and closing a wall whose two ends meet.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

// The segments name where the walls meet: 0 for the segment at a wall's first point, its count of points less 2 for
// the one at its last. Any other segment, a failed check that both end segments lie on one line, or a locked layer
// leaves both walls as they were. Given the same wall twice, at its two ends, it closes it.
void WeldWalls(TEntityRec& first, TEntityRec& second, int firstSegment, bool checkInLine, int secondSegment);

}  // namespace zk
