// Ruled surfaces: two rails, each a list of points, joined by triangles.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "geometry/point.h"

namespace zk {

using RuledTriangle = std::array<Point, 3>;
using RailPoints = std::vector<Point>;

// A rail is closed when its first and last points lie within this in x and in y.
inline constexpr double RailClosedTolerance = 0.1;

// How a span of a curve is cut: into chords of about a fiftieth of the division size in plan, the first not longer.
// `at(t)` gives the span's point for t from 0 to 1.
template <class At>
int SpanDivision(At&& at, double divisionSize);

// Keeps from each point the one near the division size further on, in plan: of the last within it and the first
// beyond, the one whose distance comes closer. The last point always stays.
RailPoints EvenOut(const RailPoints& points, double divisionSize);

// Triangles from the point to each pair of neighbours on the rail.
std::vector<RuledTriangle> FanFromPoint(Point point, const RailPoints& rail);

// Two open lists: the second turned to run the way of the first, the longer taken as the first, then joined evenly or
// by walking along both and taking the shorter diagonal.
std::vector<RuledTriangle> JoinOpenLists(RailPoints p, RailPoints q, bool evenTracking);
std::vector<RuledTriangle> JoinEvenly(const RailPoints& p, const RailPoints& q);
std::vector<RuledTriangle> JoinByClosest(const RailPoints& p, const RailPoints& q);

// Two rails, either of which may be closed. Each group of triangles is made and stored as one; an open rail inside a
// closed one is joined to the two halves that the line through its ends cuts the closed one into.
std::vector<std::vector<RuledTriangle>> JoinRails(RailPoints first, bool firstClosed, RailPoints second,
                                                  bool secondClosed, bool evenTracking);

// --- the division of a span

template <class At>
int SpanDivision(At&& at, double divisionSize) {
    constexpr int MostDivisions = 10'000;
    const double target = divisionSize / 50;
    const auto planLength = [](Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const Point start = at(0.0);
    int s = std::max(1, static_cast<int>(std::lround(planLength(start, at(1.0)) / target)));
    double c = planLength(start, at(1.0 / s));
    double before = c;
    bool raised = false;
    while (c > target && s < MostDivisions) {
        before = c;
        ++s;
        raised = true;
        c = planLength(start, at(1.0 / s));
    }
    if (raised && c - target > target - before) --s;
    return s;
}

}  // namespace zk
