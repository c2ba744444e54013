/*
 * Reduces plan distances to one perpendicular foot: segment and line both start from the same
 * fraction along a-b, and only the segment limits it to its ends.
 */
#include "geometry/plan/distance.h"

#include <algorithm>
#include <optional>

#include "geometry/angles.h"
#include "geometry/scalar.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// Where the perpendicular from p meets the line: 0 at a, 1 at b.
std::optional<double> FootFraction(Point a, Point b, Point p) {
    const double lengthSquared = dist2sq(a, b);
    if (lengthSquared < Square(Fuzz)) return std::nullopt;
    return dotprod(a, b, p) / lengthSquared;
}

}  // namespace

// With a at x = 0, b at x = 10 and p at (13, 4), t is 1.3, so b is nearest and the result is 9 +
// 16 = 25. A segment without length takes t = 0 and measures to a.
double dis_from_seg(Point a, Point b, Point p) {
    const double t = FootFraction(a, b, p).value_or(0);
    return dist2sq(p, t <= 0 ? a : t >= 1 ? b : Lerp(a, b, t));
}

double dis_from_line(Point a, Point b, Point p) { return dist2sq(p, project(a, b, p)); }

double dis_from_arc(const Arc& arc, Point p) {
    const auto [centre, radius] = arc.circle;
    // Within the sweep the nearest point is on the ray from the centre through p; elsewhere it is
    // one of the two ends.
    if (betweenang(angle(centre, p), arc.sweep)) return Square(distance2(centre, p) - radius);
    return std::min(dist2sq(p, pnt_polar(centre, arc.sweep.start, radius)),
                    dist2sq(p, pnt_polar(centre, arc.sweep.end, radius)));
}

Point project(Point a, Point b, Point p) {
    const auto t = FootFraction(a, b, p);
    return t ? AtZ(Lerp(a, b, *t), p.z) : a;
}

Point proj_pnt(Point a, Point b, double distance) {
    constexpr double Shortest = 1e-6;
    const double length = distance3(a, b);
    return length < Shortest ? a : Lerp(a, b, distance / length);
}

}  // namespace zk
