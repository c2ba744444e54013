// Where a chain of tangent arcs starts, and the arc from there to a point.
#pragma once

#include <optional>

#include "geometry/shapes.h"
#include "kernel/records/entity.h"

namespace zk {

// The chain leaves `start` in the direction from `reference` to it.
struct TangentStart {
    Point start;
    Point reference;
};

// At the end of the line, arc or wall nearer to the point; nothing for other kinds.
std::optional<TangentStart> TangentStartOf(const TEntityRec& ent, Point near);
TangentStart TangentStartOfArc(const Arc& arc, Point near);

// Nothing when the point lies on the tangent.
std::optional<Arc> TangentArcThrough(const TangentStart& from, Point to);

}  // namespace zk
