// The directions from the middle of a junction in which the faces on one side of a wall's edge may meet.
#pragma once

#include <cmath>

#include "geometry/angles.h"

namespace zk {

// A direction in plan, as an angle and as the vector that the angle was worked out from (`SnappedDirection`).
struct Way {
    double angle;
    Point vector;
};

// The way of a plan vector, with its angle in 0..2 pi.
inline Way WayOf(Point v) { return {WrapAngle(vec_angle(v)), SnappedDirection(v)}; }

// The directions anticlockwise from `start`, through `width`, neither bound included. The bounds are kept as vectors
// too, so that a direction clear of both is told by cross products; one near a bound is told by angles, which the
// answer always equals.
struct Sector {
    // From one way to another, `width` anticlockwise; round the outside of a corner, wider than a half turn, the faces
    // meet opposite the inside.
    static Sector Between(Way from, double width, Way to) {
        if (width > Pi) return {from.angle + width + Pi, TwoPi - width, -to.vector, -from.vector};
        return {from.angle, width, from.vector, to.vector};
    }

    // Whether the direction of the vector lies inside.
    bool Contains(Point towards) const {
        const Point way = SnappedDirection(towards);
        const double fromFirst = vec_cross(first, way).z;
        const double fromLast = vec_cross(last, way).z;
        if (!Clear(fromFirst, first, way) || !Clear(fromLast, last, way)) return ContainsAngle(vec_angle(way));
        return width <= Pi ? fromFirst > 0 && fromLast < 0 : fromFirst > 0 || fromLast < 0;
    }

    // The same, for a direction given by its angle.
    bool ContainsAngle(double direction) const {
        const double turn = WrapAngle(direction - start);
        return 0 < turn && turn < width;
    }

    double start;
    double width;
    Point first;  // along `start`
    Point last;   // along `start + width`

private:
    // A sine this far from 0 and from a half turn puts a direction on the side of a bound that its angle does,
    // whatever the angles' and the products' rounding: both err by less than 1e-14.
    static constexpr double ClearSine = 1e-9;

    // Whether the vector lies clear of the bound's line, given their cross product.
    static bool Clear(double cross, Point bound, Point way) {
        const double lengths = (bound.x * bound.x + bound.y * bound.y) * (way.x * way.x + way.y * way.y);
        return cross * cross > ClearSine * ClearSine * lengths;
    }
};

}  // namespace zk
