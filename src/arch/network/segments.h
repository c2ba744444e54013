// The tests on points and segments in plan that walls and openings share, and their tolerances.
#pragma once

#include <cmath>
#include <optional>

#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"

namespace zk {

// Points, heights and directions that differ by less are the same.
inline constexpr double ArchTolerance = 1e-6;
// Crossings nearer than this to an end are at that end, and edges no longer than this are not cleaned.
inline constexpr double JoinTolerance = 1;

inline bool NearlyEqual(double tolerance, double a, double b) { return std::abs(b - a) < tolerance; }
inline bool Coincide(Point a, Point b) { return samepnt2(a, b, ArchTolerance); }
// The angle between them is below the tolerance. It is worked out only near that bound: beyond a right angle, or with
// the sine and cosine, scaled alike, within half or beyond twice the tolerance of each other, a few units in the last
// place cannot move the angle across it. Where the cosine is so small or so large that the product rounds otherwise,
// the angle decides too.
inline bool SameDirection(Point u, Point v) {
    constexpr double SmallestAlong = 1e-290, LargestAlong = 1e290;
    const double across = vec_cross(u, v).z;
    const double along = u.x * v.x + u.y * v.y;
    if (along < 0) return false;
    // Square to each other, as the walls of a plan along its axes meet: the angle is a right one.
    if (along == 0 && across != 0) return false;
    if (SmallestAlong <= along && along <= LargestAlong) {
        if (std::abs(across) <= ArchTolerance / 2 * along) return true;
        if (std::abs(across) >= 2 * ArchTolerance * along) return false;
    }
    return std::abs(std::atan2(across, along)) < ArchTolerance;
}

// At an end when the point itself is within the tolerance of it; otherwise by its foot, however far off it lies.
Along SegmentPointPosition(Point start, Point end, Point point, double tolerance);
// Within the tolerance of the line, with its foot between the ends.
bool PointOnSegment(Point start, Point end, Point point, double tolerance);

// The crossing of two endless lines, at the height of a's start. Of parallel ones, an end that they share.
std::optional<Point> IntersectLines(const Segment& a, const Segment& b);
// Whether IntersectLines(a, b) gives a's start, as a point of the same value, without working it out: a starts at an
// end of b, and their offsets from there are small enough that no product of them overflows.
bool CrossesAtStart(const Segment& a, const Segment& b);
// Whether IntersectLines(a, b) gives a point within a tenth of an end of a and of an end of b, without working it out:
// a finishes at an end of b, near the origin, and their offsets from a's start are small enough that the rounding of
// the crossing stays below that.
bool CrossesNearFinish(const Segment& a, const Segment& b);

}  // namespace zk
