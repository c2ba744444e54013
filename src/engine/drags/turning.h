// How the cursor turns what is being dragged.
#pragma once

#include "geometry/angles.h"
#include "geometry/space/transforms.h"

namespace zk {

// It turns about the centre by as much as the direction from the pivot to the cursor exceeds the base angle, and is
// then moved by the offset.
struct Turning {
    Point centre;
    Point pivot = centre;
    double baseAngle = 0;
    Point offset = {};
};

inline Matrix BuildDragRotation(const Turning& turning, Point cursor) {
    const double turn = angle(turning.pivot, cursor) - turning.baseAngle;
    return cattran(setrot_about(turning.centre, Axis::Z, turn), turning.offset);
}

}  // namespace zk
