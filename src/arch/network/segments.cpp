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

}  // namespace zk
