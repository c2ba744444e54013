/*
 * Checks the triangulation of scattered points, a test for points inside a ring, the slicing of
 * triangles into contour segments and the chaining of those segments into lines. Results are held
 * against figures that can be worked out by hand, such as Euler's formula, summed areas and edge
 * counts. ContourLevels gathers the segments of the triangles sliced into it, level by level, and
 * ChainContours then joins those of one level. The order of the chained lines and points matters,
 * so a slow search through every segment serves as the pattern for a large random level.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <random>
#include <set>

#include "geometry/terrain/contour_slicing.h"
#include "geometry/terrain/triangulation.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Twice the signed area seen from above: positive when a, b and c run counterclockwise, zero when
// they lie in a row. Heights play no part.
double Orient(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

TEST(Triangulation, CoversTheHullWithTrianglesWhoseCirclesHoldNoOtherPoint) {
    std::mt19937 random(7);
    // The range is that of the square's sides, so the random points leave the four corners as the
    // hull.
    std::uniform_real_distribution<double> coordinate(0, 1000);
    std::vector<Point> points{{0, 0, 1}, {1000, 0, 2}, {1000, 1000, 3}, {0, 1000, 4}};
    for (int i = 0; i < 300; ++i) points.push_back({coordinate(random), coordinate(random), coordinate(random)});
    points.push_back(points[7]);  // a repeat is left out

    // Of the 305 points handed in 304 differ, which makes 602 triangles.
    const auto triangles = TriangulatePoints(points);
    // Euler's formula for 304 points of which the four corners make the hull.
    EXPECT_THAT(triangles, SizeIs(2 * 304 - 2 - 4));
    double area = 0;
    for (const auto& [a, b, c] : triangles) {
        // Stops the test at a flat or clockwise triangle, since d below is twice this value and
        // the centre is found by dividing by it.
        ASSERT_GT(Orient(a, b, c), 0);
        area += Orient(a, b, c) / 2;
        const Point centre = [&] {
            const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
            const auto sq = [](Point p) { return p.x * p.x + p.y * p.y; };
            return Point{(sq(a) * (b.y - c.y) + sq(b) * (c.y - a.y) + sq(c) * (a.y - b.y)) / d,
                         (sq(a) * (c.x - b.x) + sq(b) * (a.x - c.x) + sq(c) * (b.x - a.x)) / d};
        }();
        const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
        // The triangle's own corners are among the points and lie on the circle itself, so
        // rounding needs the slack.
        for (const Point p : points) EXPECT_GE(std::hypot(p.x - centre.x, p.y - centre.y), radius - 1e-6);
    }
    EXPECT_NEAR(area, 1e6, 1e-6);
    // Heights come along with their points.
    EXPECT_THAT(triangles, testing::Contains(testing::Contains(Point{1000, 1000, 3})));
}

TEST(Triangulation, GivesNothingForTooFewPointsOrAStraightRow) {
    EXPECT_THAT(TriangulatePoints(std::vector<Point>{{0, 0}, {1, 1}}), IsEmpty());
    EXPECT_THAT(TriangulatePoints(std::vector<Point>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}), IsEmpty());
}

TEST(PointInPointList, TellsInsideFromOutside) {
    // The ring repeats its first point at its end.
    const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    EXPECT_TRUE(PointInPointList({5, 5}, square));
    EXPECT_FALSE(PointInPointList({15, 5}, square));
    EXPECT_FALSE(PointInPointList({5, 5}, std::vector<Point>{{0, 0}, {10, 0}}));
}

// A copy of the segments at exactly that height. A level that is absent and one without segments
// both come back empty, which the touching case below relies on.
std::vector<std::array<Point, 2>> Segments(const ContourLevels& levels, double height) {
    for (const ContourLevel& level : levels.Levels()) {
        if (level.height == height) return level.segments;
    }
    return {};
}

TEST(ContourSlicing, CutsATriangleAtEveryLevelBetweenItsLowestAndHighestCorner) {
    // In the rising case level 1 lies a quarter of the way from 0.5 to 2.5, so it cuts the sides
    // of length 4 at 1, and level 2 cuts them at 3. The two ends of a segment are compared in
    // order, so a triangle begun at another corner must still give the same direction.
    const struct {
        const char* what;
        std::vector<Point> corners;
        std::vector<std::pair<double, std::vector<std::array<Point, 2>>>> expected;
    } cases[] = {
        {"rising",
         {{0, 0, 0.5}, {4, 0, 2.5}, {0, 4, 2.5}},
         {{1, {{Point{1, 0, 1}, Point{0, 1, 1}}}}, {2, {{Point{3, 0, 2}, Point{0, 3, 2}}}}}},
        {"corner on a level, first", {{0, 0, 1}, {4, 0, 0}, {4, 4, 2}}, {{1, {{Point{0, 0, 1}, Point{4, 2, 1}}}}}},
        {"corner on a level, last", {{4, 0, 0}, {4, 4, 2}, {0, 0, 1}}, {{1, {{Point{0, 0, 1}, Point{4, 2, 1}}}}}},
        {"touching", {{0, 0, 1}, {4, 0, 1.5}, {4, 4, 1.5}}, {{1, {}}}},
        {"flat",
         {{0, 0, 2}, {4, 0, 2}, {0, 4, 2}},
         {{2, {{Point{0, 0, 2}, Point{4, 0, 2}}, {Point{0, 0, 2}, Point{0, 4, 2}}, {Point{4, 0, 2}, Point{0, 4, 2}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContourLevels levels;
        ASSERT_TRUE(levels.SliceTriangle(c.corners, 0, 1));
        // Level 0 lies below the corners or meets just the lowest one, and a single point gives no
        // segment.
        EXPECT_THAT(Segments(levels, 0), IsEmpty());
        for (const auto& [height, segments] : c.expected) EXPECT_EQ(Segments(levels, height), segments);
    }
    ContourLevels levels;
    EXPECT_FALSE(levels.SliceTriangle(std::vector<Point>{{0, 0}, {1, 1}}, 0, 1));
}

TEST(ContourSlicing, KeepsEachEdgeOfAFlatTerrainOnceWhicheverTriangleGaveItFirst) {
    // Squares of two triangles on one level: every edge inside is given by both triangles beside it, the diagonals
    // the other way round.
    constexpr int Side = 20;
    ContourLevels levels;
    const auto at = [](int i, int j) { return Point{i * 10.0, j * 10.0, 3}; };
    for (int i = 0; i < Side; ++i) {
        for (int j = 0; j < Side; ++j) {
            // This triangle closes along the diagonal from the upper corner to the lower, the next
            // one from the lower to the upper.
            levels.SliceTriangle(std::vector<Point>{at(i, j), at(i + 1, j), at(i + 1, j + 1)}, 0, 1);
            levels.SliceTriangle(std::vector<Point>{at(i + 1, j + 1), at(i, j + 1), at(i, j)}, 0, 1);
        }
    }
    ASSERT_THAT(levels.Levels(), SizeIs(1));
    const auto& segments = levels.Levels()[0].segments;
    // 800 triangles give 2400 edges. The 80 on the rim come once and the other 2320 twice, which
    // leaves 1240.
    EXPECT_THAT(segments, SizeIs(2 * Side * (Side + 1) + Side * Side));
    std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> edges;
    // Sorting the two ends makes the key the same in either direction. std::minmax returns
    // references to temporaries that last until the end of this statement, so the set has to copy
    // them here.
    for (const auto& [a, b] : segments) edges.insert(std::minmax(std::pair(a.x, a.y), std::pair(b.x, b.y)));
    EXPECT_EQ(edges.size(), segments.size());
}

TEST(ContourSlicing, ChainsTheSegmentsOfALevelIntoLinesAndClosesRings) {
    // A pyramid of four triangles, cut at half its height, and a ridge cut into an open line.
    ContourLevels levels;
    const Point top{5, 5, 2};
    const Point base[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i) levels.SliceTriangle(std::vector<Point>{base[i], base[(i + 1) % 4], top}, 1, 10);
    // Both triangles are cut at (27.5, 2.5, 1) on the edge they share, so their two segments make
    // one line of three points.
    levels.SliceTriangle(std::vector<Point>{{20, 0, 0}, {30, 0, 0}, {25, 5, 2}}, 1, 10);
    levels.SliceTriangle(std::vector<Point>{{30, 0, 0}, {35, 5, 0}, {25, 5, 2}}, 1, 10);
    ASSERT_THAT(levels.Levels(), SizeIs(1));

    const auto lines = ChainContours(levels.Levels()[0]);
    ASSERT_THAT(lines, SizeIs(2));
    // The open line comes first because its segments were added last.
    EXPECT_FALSE(lines[0].closed);
    EXPECT_THAT(lines[0].points, SizeIs(3));
    EXPECT_TRUE(lines[1].closed);
    EXPECT_THAT(lines[1].points, testing::UnorderedElementsAre(Point{2.5, 2.5, 1}, Point{7.5, 2.5, 1},
                                                               Point{7.5, 7.5, 1}, Point{2.5, 7.5, 1}));
}

TEST(ContourSlicing, JoinsEndsAcrossTheEdgesOfItsGridAndTakesTheHighestNumberedSegmentFirst) {
    // Ends 0.07 apart on either side of a cell's edge, at 1 and at 0, where both of the first two would join the
    // third's first end.
    const ContourLevel level{1,
                             {{Point{0, 0, 1}, Point{0.95, 0, 1}},
                              {Point{1.02, 0, 1}, Point{2, 0, 1}},
                              {Point{1, 0.05, 1}, Point{1, 1, 1}},
                              {Point{-0.03, 5, 1}, Point{-1, 5, 1}},
                              {Point{0.04, 5, 1}, Point{1, 5, 1}}}};
    // The line begun from the third segment has its end (1, 0.05) within reach of 0.95 and of
    // 1.02. The second segment wins by its higher number, and the first is left as a line of its
    // own. A joined end is dropped in favour of the point already in the line, so 1.02 and -0.03
    // do not come back.
    const auto lines = ChainContours(level);
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{1, 5, 1}, {0.04, 5, 1}, {-1, 5, 1}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{1, 1, 1}, {1, 0.05, 1}, {2, 0, 1}}));
    EXPECT_EQ(lines[2].points, (std::vector<Point>{{0.95, 0, 1}, {0, 0, 1}}));
    for (const ContourLine& line : lines) EXPECT_FALSE(line.closed);
}

// What the chaining must come to: each line begun from the highest numbered segment left, and grown at its front, or
// else at its back, by the highest numbered free segment with an end within 0.1 of it in x, y and distance.
std::vector<ContourLine> ChainBySearchingEverySegment(const ContourLevel& level) {
    const auto& segments = level.segments;
    std::vector<bool> used(segments.size(), false);
    // Gives the segment and which of its ends joins, or -1 when none does. A segment's first end
    // is tried before its second.
    const auto joining = [&](Point p) -> std::pair<int, int> {
        for (int s = static_cast<int>(segments.size()) - 1; s >= 0; --s) {
            for (int end = 0; end < 2 && !used[s]; ++end) {
                const Point q = segments[s][end];
                const double dx = q.x - p.x, dy = q.y - p.y;
                if (std::abs(dx) <= 0.1 && std::abs(dy) <= 0.1 && dx * dx + dy * dy <= 0.01) return {s, end};
            }
        }
        return {-1, 0};
    };
    std::vector<ContourLine> lines;
    for (int last = static_cast<int>(segments.size()) - 1; last >= 0; --last) {
        if (used[last]) continue;
        used[last] = true;
        std::deque<Point> chain{segments[last][0], segments[last][1]};
        // Each pass adds one segment at most and then starts over, so the front is always tried
        // again before the back.
        for (bool joined = true; joined;) {
            joined = false;
            for (const bool front : {true, false}) {
                const auto [s, end] = joining(front ? chain.front() : chain.back());
                if (s < 0) continue;
                used[s] = true;
                // Only the far end is added, as the near one stands for the same place as the
                // point already there.
                front ? chain.push_front(segments[s][1 - end]) : chain.push_back(segments[s][1 - end]);
                joined = true;
                break;
            }
        }
        ContourLine line;
        const Point a = chain.front(), b = chain.back();
        // Ends that meet close the ring, and the repeated point goes.
        if (std::abs(a.x - b.x) <= 0.1 && std::abs(a.y - b.y) <= 0.1 &&
            (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) <= 0.01) {
            chain.pop_back();
            line.closed = true;
        }
        // Points are handed out from back to front.
        line.points.assign(chain.rbegin(), chain.rend());
        lines.push_back(std::move(line));
    }
    return lines;
}

TEST(ContourSlicing, ChainsAManySegmentedLevelAsASearchOfEverySegmentWould) {
    // Segments longer than the join tolerance strewn over a few tenths, so that most ends have neighbours in the cells
    // around them, on both sides of zero.
    std::mt19937 random(7);
    // With at least 0.21 between its ends, no segment has both of them within 0.1 of one point.
    std::uniform_real_distribution<double> across(-1.5, 1.5), length(0.21, 0.3), turn(0, 6.283);
    ContourLevel level{1, {}};
    for (int i = 0; i < 1500; ++i) {
        // Braces evaluate from left to right, which fixes the order of the two draws.
        const Point a{across(random), across(random), 1};
        const double l = length(random), t = turn(random);
        level.segments.push_back({a, Point{a.x + l * std::cos(t), a.y + l * std::sin(t), 1}});
    }
    const std::vector<ContourLine> lines = ChainContours(level);
    const std::vector<ContourLine> expected = ChainBySearchingEverySegment(level);
    ASSERT_EQ(lines.size(), expected.size());
    // Makes sure that the level really puts the joining to work, with more than two segments to a
    // line on average.
    EXPECT_LT(lines.size(), level.segments.size() / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points, expected[i].points) << "line " << i;
        EXPECT_EQ(lines[i].closed, expected[i].closed) << "line " << i;
    }
}

TEST(ContourSlicing, FindsTheHighestLevelNotAboveAHeight) {
    EXPECT_EQ(LevelAtOrBelow(0.5, 0, 1), 0);
    // Below the base the result goes down to the next level, not towards zero. In the next check
    // the levels are 1, 3, 5 and so on, and a height on a level gives that level.
    EXPECT_EQ(LevelAtOrBelow(-0.5, 0, 1), -1);
    EXPECT_EQ(LevelAtOrBelow(3, 1, 2), 3);
    EXPECT_EQ(LevelAtOrBelow(1e9 + 0.5, 0, 1), 1e9);
}

}  // namespace
}  // namespace zk
