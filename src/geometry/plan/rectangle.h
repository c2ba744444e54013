// Rectangles given by two opposite corners and the direction of a side.
#pragma once

#include <array>

#include "geometry/space/vectors.h"

namespace zk {

// The first side runs along `axis`. An axis without length gives first, first, opposite, opposite.
inline std::array<Point, 4> rect_from_corners(Point first, Point opposite, Point axis = UnitX) {
    const Point along = unitvec(AtZ(axis, 0)).value_or(Point{});
    if (along == Point{}) return {first, first, opposite, opposite};
    const Point side = along * vec_dot(along, opposite - first);
    return {first, first + side, opposite, opposite - side};
}

// Those corners, the middles of the four sides, and the centre.
inline std::array<Point, 9> rect_points9(Point first, Point opposite, Point axis) {
    const auto [a, b, c, d] = rect_from_corners(first, opposite, axis);
    return {a, b, c, d, pnt_mean(a, b), pnt_mean(b, c), pnt_mean(c, d), pnt_mean(a, d), pnt_mean(a, c)};
}

}  // namespace zk
