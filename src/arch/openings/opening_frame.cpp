/*
 * Puts the three points of an opening in a set order, with the wall's depth on a known side, and
 * makes the matrix that places the opening there.
 */
#include "arch/openings/opening_frame.h"

#include "arch/openings/generators/plan_turn.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

constexpr double NoSize = 1e-10;

}  // namespace

std::optional<FramePoints> ArrangeFramePoints(Point a, Point b, Point c) {
    if (!(distance2(a, b) > NoSize)) return std::nullopt;
    const double depth = std::sqrt(dis_from_line(a, b, c));
    if (!(depth > NoSize)) return std::nullopt;
    // With a at 0,0, b at 10,0 and c at 5,-2 the product is -20, so the frame starts at b and ends
    // at a.
    const bool swapped = vec_cross(b - a, c - b).z < 0;
    if (swapped) std::swap(a, b);
    return FramePoints{a, b, depth, swapped};
}

Matrix FramePlacement(const FramePoints& points, double height, bool bySill) {
    const Point corner = points.start;
    return PlanTurn(angle(points.start, points.end)) *
           settran({corner.x, corner.y, bySill ? corner.z : corner.z - height});
}

}  // namespace zk
