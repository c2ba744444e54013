/*
 * Derives the points of a linear dimension from its two measured points and a point on its line.
 * dimlin_points puts the measured points at the base elevation, projects them on the line, and
 * steps outwards from points and feet to the extension lines. The angle and the projection need no
 * sizes.
 */
#include "kernel/model/dimensions/dimension_points.h"

#include "geometry/angles.h"

namespace zk {

double DimensionLineAngle(DimensionDirection direction, Point first, Point second, double givenAngle) {
    switch (direction) {
    case DimensionDirection::Vertical: return HalfPi;
    case DimensionDirection::Aligned: return angle(second, first);
    case DimensionDirection::Rotated: return givenAngle;
    default: return 0;
    }
}

Segment ProjectOnDimensionLine(Point first, Point second, Point onLine, double lineAngle) {
    const Point along = sincos(1, lineAngle);
    // The dot product with a unit vector is the signed distance along the line: at angle 0 through
    // (0, 5), the point (3, 1) gets its foot at (3, 5).
    const auto foot = [&](Point p) { return AtZ(onLine + along * vec_dot(p - onLine, along), p.z); };
    return {foot(first), foot(second)};
}

DimensionPoints dimlin_points(const DimensionPart& dim) {
    const Point first = AtZ(dim.pt1, dim.disbase);
    const Point second = AtZ(dim.pt2, dim.disbase);
    const auto [firstFoot, secondFoot] = ProjectOnDimensionLine(first, second, dim.pt3, DimensionLineAngle(dim));
    const double outwards = angle(first, firstFoot);
    // The first point takes dmexo2 and the second dmexo1, as in LinesOf.
    return {.first = first,
            .second = second,
            .firstFoot = firstFoot,
            .secondFoot = secondFoot,
            .middle = pnt_mean(first, second),
            .lineMiddle = pnt_mean(firstFoot, secondFoot),
            .firstExtensionStart = pnt_polar(first, outwards, dim.dmexo2),
            .secondExtensionStart = pnt_polar(second, outwards, dim.dmexo1),
            .firstExtensionEnd = pnt_polar(firstFoot, outwards, dim.dmexe),
            .secondExtensionEnd = pnt_polar(secondFoot, outwards, dim.dmexe)};
}

}  // namespace zk
