// Keeping a rectangle in the proportions of an image, while its second corner is given.
#pragma once

#include <optional>

#include "geometry/point.h"

namespace zk {

struct ImageAspect {
    Point first;       // the corner given first
    double ratio = 0;  // width over height; 0 takes any rectangle
};

// The corner that gives the rectangle the image's proportions. The side that is fitted is a whole number of units.
// Nothing when the point is level with the first corner or straight above it, which gives no rectangle.
std::optional<Point> SnapToAspect(const ImageAspect& aspect, Point point);

}  // namespace zk
