/*
 * Fits a rectangle to a ratio by moving one coordinate of its second corner.
 */
#include "text/fills/image_aspect.h"

#include <cmath>

namespace zk {

std::optional<Point> SnapToAspect(const ImageAspect& aspect, Point point) {
    const double ratio = aspect.ratio;
    if (ratio == 0) return point;
    const double dx = point.x - aspect.first.x;
    const double dy = point.y - aspect.first.y;
    if (dx == 0 || dy == 0) return std::nullopt;
    const double h = dx / dy;
    // The sign keeps the fitted side towards the point: at ratio 2, offsets 10 and -3 give x +6
    // and leave y.
    const double sign = h >= 0 ? 1 : -1;
    // The rounding is to the nearest, with halves to even.
    if (std::abs(h) > ratio) return Point{aspect.first.x + std::nearbyint(sign * dy * ratio), point.y, point.z};
    return Point{point.x, aspect.first.y + std::nearbyint(sign * dx / ratio), point.z};
}

}  // namespace zk
