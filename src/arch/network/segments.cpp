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

}  // namespace zk
