// The points of a linear dimension, which follow from the three that it stores.
#pragma once

#include <array>

#include "geometry/shapes.h"
#include "kernel/records/annotation_parts.h"

namespace zk {

// The direction of the dimension line: for an aligned one, from the second point to the first.
double DimensionLineAngle(DimensionDirection direction, Point first, Point second, double givenAngle);
inline double DimensionLineAngle(const DimensionPart& dim) {
    return DimensionLineAngle(dim.dmangmode, dim.pt1, dim.pt2, dim.dmang);
}

// The feet of two points on the line through a third. Each keeps its elevation.
Segment ProjectOnDimensionLine(Point first, Point second, Point onLine, double lineAngle);

// All lie at the dimension's base elevation.
struct DimensionPoints {
    Point first;  // the measured points
    Point second;
    Point firstFoot;  // the ends of the dimension line
    Point secondFoot;
    Point middle;  // between the measured points
    Point lineMiddle;
    Point firstExtensionStart;
    Point secondExtensionStart;
    Point firstExtensionEnd;
    Point secondExtensionEnd;

    constexpr std::array<Point, 10> All() const {
        return {first,
                second,
                firstFoot,
                secondFoot,
                middle,
                lineMiddle,
                firstExtensionStart,
                secondExtensionStart,
                firstExtensionEnd,
                secondExtensionEnd};
    }
};

// With the sizes as they stand: rescale a plot-sized dimension first.
DimensionPoints dimlin_points(const DimensionPart& dim);

}  // namespace zk
