// The plain figures that geometric routines take and give. Circles and arcs lie in plan.
#pragma once

#include "geometry/point.h"

namespace zk {

struct Segment {
    Point from;
    Point to;

    constexpr bool operator==(const Segment&) const = default;
};

// The angles of an arc, which runs anticlockwise from start to end. Equal angles stand for the full circle.
struct Sweep {
    double start = 0;
    double end = 0;

    constexpr bool operator==(const Sweep&) const = default;
};

struct Circle {
    Point centre;
    double radius = 0;
};

struct Arc {
    Circle circle;
    Sweep sweep;
};

}  // namespace zk
