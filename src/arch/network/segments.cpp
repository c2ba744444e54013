#include "arch/network/segments.h"

namespace zk {
namespace {

// It applies to the cross product as it stands, so long lines cross at a far smaller angle than short ones.
constexpr double ParallelBelow = 0.0523599;

}  // namespace

Along SegmentPointPosition(Point start, Point end, Point point, double tolerance) {
    if (samepnt2(point, start, tolerance)) return Along::AtStart;
    if (samepnt2(point, end, tolerance)) return Along::AtEnd;
    const Point direction = AtZ(end - start, 0);
    const double pastStart = vec_dot(point - start, direction);
    const double pastEnd = vec_dot(point - end, direction);
    if (pastStart * pastEnd <= 0 || std::sqrt(dis_from_seg(start, end, point)) < tolerance) return Along::Inside;
    return pastStart > 0 ? Along::BeyondEnd : Along::BeforeStart;
}

bool PointOnSegment(Point start, Point end, Point point, double tolerance) {
    const Point foot = project(start, end, point);
    return distance2(point, foot) < tolerance && IsOnSegment(SegmentPointPosition(start, end, foot, ArchTolerance));
}

std::optional<Point> IntersectLines(const Segment& a, const Segment& b) {
    // Worked out near the origin, so that walls far from it still meet within the tolerance.
    const Point origin = a.from;
    if (const auto crossing = intr_lines_tol({}, a.to - origin, b.from - origin, b.to - origin, ParallelBelow)) {
        return origin + *crossing;
    }
    for (const Point end : {a.from, a.to}) {
        if (Coincide(end, b.from) || Coincide(end, b.to)) return end;
    }
    return std::nullopt;
}

// IntersectLines works from a's start, where one end of b lies too: every product that takes that end's offset, which
// is zero, is zero, and so is the crossing's offset, or else the lines are parallel and the shared end is given.
// Offsets beyond the bound could make the determinant infinity less infinity, which would give no point at all.
bool CrossesAtStart(const Segment& a, const Segment& b) {
    constexpr double LargestOffset = 1e150;
    const Point start = a.from;
    if (!(b.from == start) && !(b.to == start)) return false;
    const auto small = [&](Point p) {
        return std::abs(p.x - start.x) <= LargestOffset && std::abs(p.y - start.y) <= LargestOffset;
    };
    return small(a.to) && small(b.from) && small(b.to);
}

// Where a finishes where b begins or ends, the crossing from a's start is a's offset to that end times a ratio of two
// sums that are one and the same exact sum, each rounded: the numerator to within 2 d L^2 and the determinant to within
// 8.1 d L^2 of it, d being 2^-53 and L the bound on the offsets. A crossing needs a determinant
// of ParallelBelow at least, so the ratio is within 2 d + 195 d L^2 of one, and the crossing within 195 d L^3, under
// 0.1, of that end, before the sum back from a's start adds d times the coordinates at most. Short of a crossing,
// IntersectLines gives an end of a that an end of b lies within ArchTolerance of.
bool CrossesNearFinish(const Segment& a, const Segment& b) {
    constexpr double LargestOffset = 16384, LargestCoordinate = 0x1p40;
    const Point finish = a.to;
    if (!(b.from == finish) && !(b.to == finish)) return false;
    const Point origin = a.from;
    const auto near = [&](Point p) {
        return std::abs(p.x - origin.x) <= LargestOffset && std::abs(p.y - origin.y) <= LargestOffset;
    };
    const bool within = std::abs(finish.x) <= LargestCoordinate && std::abs(finish.y) <= LargestCoordinate;
    return within && near(finish) && near(b.from) && near(b.to);
}

}  // namespace zk
