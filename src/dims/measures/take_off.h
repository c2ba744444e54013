// The take-off: the total length of the lines, arcs, circles and polylines that pass a filter, and the area that
// their heights give them.
#pragma once

#include <optional>

#include "kernel/records/entity.h"

namespace zk {

struct TakeOffPiece {
    double length = 0;  // in plan
    double height = 0;  // between its two elevations
};

// Nothing for the kinds that the take-off does not count.
std::optional<TakeOffPiece> TakeOffPieceOf(const TEntityRec& ent);

void RegisterTakeOff();

}  // namespace zk
