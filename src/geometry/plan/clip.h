// Cutting segments at a box and at the plane before a perspective eye.
#pragma once

#include <optional>

#include "geometry/box.h"
#include "geometry/shapes.h"

namespace zk {

enum class ClipIn {
    Plan,  // z is ignored, and an end that is cut keeps the z it had
    Space,
};

// The part of a segment that lies in the box.
std::optional<Segment> clip(Segment segment, const Box& box, ClipIn mode = ClipIn::Plan);

// The part of the endless line through a and b that lies in the window in plan. It runs in the direction from b to a.
std::optional<Segment> clip_infline(Point a, Point b, const Box& window);

struct PlaneClip {
    enum class Outcome { Hidden = -1, Whole = 0, FromMoved = 1, ToMoved = 2 };

    Outcome outcome;
    WeightedPoint from;
    WeightedPoint to;
};

// Cuts off what lies behind the plane z = -distance, that is at a greater z.
PlaneClip clip_zplane(WeightedPoint from, WeightedPoint to, double distance);

}  // namespace zk
