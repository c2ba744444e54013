/*
 * Finds the boxes of transformed boxes and of arcs by growing a box over the few points that can
 * lie outermost. ExtremeDirections finds such points for a circle under any matrix, as angles on
 * the untransformed circle.
 */
#include "geometry/plan/bounds.h"

#include <cmath>

#include "geometry/angles.h"

namespace zk {

Box Intersection(const Box& a, const Box& b) {
    if (!a.Overlaps(b)) return {};
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y), std::max(a.min.z, b.min.z)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y), std::min(a.max.z, b.max.z)}};
}

Box box_xform(const Box& box, const Matrix& matrix) {
    Box result;
    if (box.IsEmpty()) return result;
    for (const Point corner : PlanCorners(box)) {
        result.Grow(xform_pnt(corner, matrix));
        result.Grow(xform_pnt(AtZ(corner, box.max.z), matrix));
    }
    return result;
}

Box arc_box(const Arc& arc) {
    const auto pointAt = [&](double direction) { return pnt_polar(arc.circle.centre, direction, arc.circle.radius); };
    Box box = Box::Around({pointAt(arc.sweep.start), pointAt(arc.sweep.end)});
    const SweepDirections onArc(arc.sweep);
    // An arc from 45 to 135 degrees reaches its top at 90, above both ends, so the ends alone
    // would give too low a box.
    for (const double direction : {0.0, HalfPi, Pi, Pi + HalfPi}) {
        if (onArc.Holds(direction)) box.Grow(pointAt(direction));
    }
    return box;
}

std::vector<double> ExtremeDirections(Sweep sweep, const Matrix& matrix) {
    std::vector<double> directions;
    const SweepDirections onArc(sweep);
    for (int axis = 0; axis < 3; ++axis) {
        // Along one axis the circle's coordinate varies as cos(d) * cell[0] + sin(d) * cell[1],
        // which peaks at this angle and is lowest half a turn on.
        const double farthest = std::atan2(matrix.cell[1][axis], matrix.cell[0][axis]);
        for (const double direction : {farthest, farthest + Pi}) {
            if (onArc.Holds(direction)) directions.push_back(direction);
        }
    }
    return directions;
}

}  // namespace zk
