// The boxes of figures, and what is done with boxes.
#pragma once

#include <array>
#include <vector>

#include "geometry/box.h"
#include "geometry/matrix.h"
#include "geometry/shapes.h"

namespace zk {

// Anticlockwise from the lowest corner, and at its z.
constexpr std::array<Point, 4> PlanCorners(const Box& box) {
    const auto [min, max] = box;
    return {{min, {max.x, min.y, min.z}, {max.x, max.y, min.z}, {min.x, max.y, min.z}}};
}

// The same in plan, between two elevations in either order.
[[nodiscard]] constexpr Box BetweenZ(const Box& box, double z1, double z2) {
    return {AtZ(box.min, std::min(z1, z2)), AtZ(box.max, std::max(z1, z2))};
}

// Empty when they do not overlap.
Box Intersection(const Box& a, const Box& b);

// The box of the eight transformed corners. An empty box stays empty.
[[nodiscard]] Box box_xform(const Box& box, const Matrix& matrix);

// At the z of the centre.
Box arc_box(const Arc& arc);
// The directions within a sweep in which a circle, once transformed, reaches farthest along an axis.
std::vector<double> ExtremeDirections(Sweep sweep, const Matrix& matrix);

// The faces of the box are outside.
constexpr bool pnt_in_box(Point p, const Box& box) {
    return box.min.x < p.x && p.x < box.max.x && box.min.y < p.y && p.y < box.max.y;
}
constexpr bool pnt_in_box3(Point p, const Box& box) { return pnt_in_box(p, box) && box.min.z < p.z && p.z < box.max.z; }

}  // namespace zk
