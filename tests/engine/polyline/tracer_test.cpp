/*
 * Traces the boundary around a point through hand-made edges, and checks the area and vertex count
 * that come back, or the reason for a failure. Small builders turn points and angles into edge
 * lists that add up with +, so many cases are a room plus whatever disturbs it. The area shows
 * that the right region was taken, the vertex count where edges were split or joined. The last
 * check brings its own clock and break key to stop a trace.
 */
#include "engine/polyline/tracer.h"

#include <gmock/gmock.h>

#include "geometry/angles.h"
#include "platform/break_poll.h"

namespace zk::test {
namespace {

using Edges = std::vector<TraceEdge>;

// Joins each point to the one before, so n points give n - 1 edges, and the list must hold at
// least one. Nothing closes the path: Room repeats {0, 0} for that.
Edges Path(std::initializer_list<Point> points) {
    Edges edges;
    for (const Point* p = points.begin() + 1; p != points.end(); ++p) edges.emplace_back(Segment{p[-1], *p});
    return edges;
}

Edges Curve(Point centre, double radius, double from, double to) {
    return {TraceEdge(Arc{{centre, radius}, {radians(from), radians(to)}})};
}

// Two halves, so the joints at 0 and 180 degrees count as vertices: a lone circle has 2, and the
// lens has 2 crossings plus a joint from each circle.
Edges Round(Point centre, double radius) {
    return {Curve(centre, radius, 0, 180)[0], Curve(centre, radius, 180, 360)[0]};
}

Edges operator+(Edges a, const Edges& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Edges Room = Path({{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}});
// Leaves the corner at the origin open from {3, 0} to {0, 3}, about 4.24 apart. Exact fails on it,
// while Loose restores the corner and the full 120000.
const Edges Gapped = Path({{3, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 3}});
const TraceTolerance Exact = TraceTolerance::Exact(1), Loose = TraceTolerance::Gaps(5, 1);

TEST(Tracer, FindsTheSmallestRegionAroundThePoint) {
    const struct {
        const char* name;
        Edges edges;
        Point inside;
        double area;
        std::size_t vertices;
        TraceTolerance tolerance = Exact;
    } cases[] = {
        {"room", Room, {100, 50}, 120000, 4},
        {"drawn twice", Room + Room, {100, 50}, 120000, 4},
        {"crossing lines", Room + Path({{100, -50}, {100, 350}}) + Path({{-50, 200}, {450, 200}}), {300, 50}, 60000, 4},
        {"three at a corner", Room + Path({{0, 0}, {400, 300}}), {300, 50}, 60000, 3},
        {"dangling line", Room + Path({{400, 100}, {300, 100}, {300, 150}}), {30, 250}, 120000, 5},
        {"dangling arc", Room + Curve({400, 150}, 50, 90, 180), {30, 250}, 120000, 5},
        {"overlapping lines", Path({{250, 0}, {0, 0}, {0, 300}, {400, 300}, {400, 0}, {150, 0}}), {30, 250}, 120000, 5},
        {"circle", Round({0, 0}, 100), {20, 30}, Pi * 10000, 2},
        {"lens", Round({0, 0}, 100) + Round({100, 0}, 100), {50, 20}, 10000 * (TwoPi / 3 - std::sqrt(0.75)), 4},
        {"bitten corner", Room + Round({0, 0}, 100), {100, 90}, 120000 - Pi * 2500, 5},
        {"fillet in a corner", Room + Curve({300, 200}, 100, 0, 90), {100, 50}, 110000 + Pi * 2500, 5},
        {"circle touching from outside", Room + Round({200, -50}, 50), {30, 250}, 120000, 4},
        {"gap", Gapped, {100, 50}, 120000, 4, Loose},
        {"gap at an arc", Path({{-95, 0}, {95, 0}}) + Curve({0, 0}, 100, 1, 179), {10, 20}, Pi * 5000, 2, Loose},
    };
    for (const auto& [name, edges, inside, area, vertices, tolerance] : cases) {
        SCOPED_TRACE(name);
        const auto traced = TraceBoundary(inside, edges, tolerance);
        EXPECT_TRUE(traced);
        // Goes on to the next case, where an ASSERT would end the whole test.
        if (!traced) continue;
        EXPECT_NEAR(EnclosedArea(*traced), area, 1e-3);
        EXPECT_EQ(traced->size(), vertices);
    }
}

TEST(Tracer, SaysWhyItFindsNone) {
    const auto failure = [](Point inside, const Edges& edges) {
        const auto traced = TraceBoundary(inside, edges, Exact);
        return traced ? std::nullopt : std::optional(traced.error());
    };
    EXPECT_EQ(failure({0, 0}, {}), TraceFailure::NothingFound);
    EXPECT_EQ(failure({2500, 100}, Room), TraceFailure::NothingFound);
    EXPECT_EQ(failure({100, 50}, Gapped), TraceFailure::NotClosed);
    EXPECT_EQ(failure({-0.5, -0.5}, Path({{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}})), TraceFailure::NotClosed);

    // The clock jumps two poll intervals at each reading, so a poll is due whenever the trace
    // looks. The same point and edges succeed in the table above.
    auto now = BreakSource::Time{};
    const BreakSource impatient([] { return Break::EndKey; }, [&] { return now += 2 * BreakPollInterval; });
    EXPECT_EQ(failure({100, 50}, Room), TraceFailure::Interrupted);
}

}  // namespace
}  // namespace zk::test
