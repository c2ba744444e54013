// Where a door or window stands, from three points: two along the face of the wall, and one on its other face.
#pragma once

#include <optional>

#include "geometry/matrix.h"
#include "geometry/shapes.h"

namespace zk {

struct FramePoints {
    Point start;  // on the face that the frame's y grows away from
    Point end;
    double depth = 0;      // of the wall
    bool swapped = false;  // the third point lay to the right of the first two, which changed places
};

// Nothing when the points give no width or no depth.
std::optional<FramePoints> ArrangeFramePoints(Point a, Point b, Point c);

// The placement of the lower start corner, from points at the bottom or at the top of the opening.
Matrix FramePlacement(const FramePoints& points, double height, bool bySill);

}  // namespace zk
