/*
 * Joins two rails of points into strips of triangles and checks their count, order and area in
 * plan. Row supplies straight rails, and PlanArea compares a strip with the area between its
 * rails. The last tests cover fans from a point and the spacing of points along a rail.
 */
#include "geometry/terrain/ruled_surface.h"

#include <gmock/gmock.h>

#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Each triangle counts as positive, so folds and overlaps push the total above the true area
// instead of cancelling.
double PlanArea(const std::vector<RuledTriangle>& triangles) {
    double area = 0;
    for (const auto& [a, b, c] : triangles) area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    return area;
}

RailPoints Row(int count, double y, double step = 10) {
    RailPoints points;
    for (int i = 0; i < count; ++i) points.push_back({i * step, y});
    return points;
}

TEST(RuledSurface, EvenTrackingSharesTheLongerRailOut) {
    const RailPoints p = Row(7, 0);
    const RailPoints q = Row(3, 10, 30);
    // The six edges of p are shared out two to each of the three points of q. With the two edges
    // of q that makes 8 triangles.
    const auto triangles = JoinEvenly(p, q);
    const std::vector<RuledTriangle> expected{
        {q[0], p[0], p[1]}, {q[0], p[1], p[2]}, {q[0], p[2], q[1]}, {q[1], p[2], p[3]},
        {q[1], p[3], p[4]}, {q[1], p[4], q[2]}, {q[2], p[4], p[5]}, {q[2], p[5], p[6]},
    };
    EXPECT_EQ(triangles, expected);
}

TEST(RuledSurface, ClosestTrackingCoversTheStripBetweenTwoRails) {
    for (const bool even : {false, true}) {
        SCOPED_TRACE(even);
        // The second runs the other way, and is turned round first.
        RailPoints q = Row(4, 20, 20);
        std::reverse(q.begin(), q.end());
        const auto triangles = JoinOpenLists(Row(7, 0), q, even);
        // One triangle for each rail edge: 6 + 3 = 9.
        EXPECT_THAT(triangles, SizeIs(7 + 4 - 2));
        EXPECT_NEAR(PlanArea(triangles), (60 + 60) / 2.0 * 20, 1e-9);
    }
}

TEST(RuledSurface, JoinsTwoClosedRailsRoundTheRingBetweenThem) {
    // A closed rail repeats its first point at the end, so five points make four edges and the two
    // rings give 4 + 4 triangles. The inner ring runs the other way and starts at the opposite
    // corner, so it has to be turned and aligned first.
    const RailPoints outer{{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};
    const RailPoints inner{{30, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 30}};  // clockwise
    const auto groups = JoinRails(outer, true, inner, true, false);
    ASSERT_THAT(groups, SizeIs(1));
    EXPECT_THAT(groups[0], SizeIs(8));
    EXPECT_NEAR(PlanArea(groups[0]), 40 * 40 - 20 * 20, 1e-9);
}

TEST(RuledSurface, JoinsARidgeToBothHalvesOfItsOutline) {
    const RailPoints outline{{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}};
    const RailPoints ridge{{10, 10}, {30, 10}};
    const auto groups = JoinRails(outline, true, ridge, false, false);
    // An open rail inside a closed one splits the outline in two, with one group of triangles for
    // each side of the ridge. Their areas must add up to the whole rectangle.
    ASSERT_THAT(groups, SizeIs(2));
    EXPECT_NEAR(PlanArea(groups[0]) + PlanArea(groups[1]), 40 * 20, 1e-9);
}

TEST(RuledSurface, FansFromAPoint) {
    // Three points have two edges between them, so the fan has two triangles, each starting at the
    // apex.
    const auto fan = FanFromPoint({0, 0, 5}, Row(3, 10));
    EXPECT_THAT(fan, ElementsAre(RuledTriangle{Point{0, 0, 5}, Point{0, 10}, Point{10, 10}},
                                 RuledTriangle{Point{0, 0, 5}, Point{10, 10}, Point{20, 10}}));
}

// The rail's last point is kept even where the remaining step is short, as from 6 to 7, so that
// evening out does not shorten the rail.
TEST(RuledSurface, EvensOutPointsToTheDivisionSize) {
    // Points a unit apart, evened to 2.6: the third beyond each lies nearer 2.6 than the second.
    EXPECT_THAT(EvenOut(Row(8, 0, 1), 2.6), ElementsAre(Point{0, 0}, Point{3, 0}, Point{6, 0}, Point{7, 0}));
    // A straight span of 100 at a division size of 250 is cut into chords of 5.
    EXPECT_EQ(SpanDivision([](double t) { return Point{100 * t, 0}; }, 250), 20);
}

}  // namespace
}  // namespace zk
