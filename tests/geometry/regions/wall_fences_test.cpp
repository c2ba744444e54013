#include "geometry/regions/wall_fences.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>

namespace zk {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::SizeIs;

MATCHER_P2(NearPoint, x, y, "") { return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9; }

TEST(WallFences, ARectangleMovesEachSideOutwardAndStartsAtItsLowestLeftCorner) {
    // Given clockwise, from the top left: the fence runs anticlockwise from the bottom left all the same.
    const Point clockwise[] = {{0, 50}, {100, 50}, {100, 0}, {0, 0}};
    const FenceOutline fence = MakeFence(clockwise, 10);
    EXPECT_THAT(fence.points,
                ElementsAre(NearPoint(-10, -10), NearPoint(110, -10), NearPoint(110, 60), NearPoint(-10, 60)));
    EXPECT_TRUE(fence.lastCornerCrossed);
}

TEST(WallFences, AStraightCornerAndACornerBesideAnEdgeOfNoLengthStayWhereTheyAre) {
    const Point straight[] = {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_THAT(MakeFence(straight, 10).points, ElementsAre(NearPoint(-10, -10), NearPoint(50, 0), NearPoint(110, -10),
                                                            NearPoint(110, 110), NearPoint(-10, 110)));
    const Point doubled[] = {{0, 0}, {100, 0}, {100, 0}, {0, 100}};
    const FenceOutline fence = MakeFence(doubled, 10);
    EXPECT_THAT(fence.points, SizeIs(4));
    EXPECT_TRUE(std::ranges::all_of(fence.points, [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }));
}

TEST(WallFences, APlaneWallDropsPointsCloserThanTheMergingDistance) {
    // A wall 100 long and 10 thick, whose six points hold two pairs 3 apart (closer than the root of 10). The first
    // of each pair goes, so the outline left runs from (3, 0) to (100, 0), (100, 10) and (0, 10).
    const WallOutline outline{Point{0, 0}, {3, 0}, {100, 0}, {100, 10}, {3, 10}, {0, 10}};
    const FenceOutline fence = Plane_Wall_Fence(outline);
    const double c = WallClearance;
    ASSERT_THAT(fence.points, SizeIs(4));
    EXPECT_THAT(fence.points[1], NearPoint(100 + c, -c));
    EXPECT_THAT(fence.points[2], NearPoint(100 + c, 10 + c));
    EXPECT_THAT(fence.points[0].y, DoubleNear(-c, 1e-9));
    EXPECT_THAT(fence.points[3].y, DoubleNear(10 + c, 1e-9));
    // A last point as close to the first is dropped as well.
    EXPECT_THAT(MergeClosePoints({{0, 0}, {50, 0}, {50, 50}, {1, 1}}), SizeIs(3));
    EXPECT_THAT(MergeClosePoints({{0, 0}, {3, 0}, {3.2, 0}}), ElementsAre(NearPoint(3.2, 0)));
}

TEST(WallFences, ARoundWallClearsTheChordsOfItsInnerArcByTheirSagitta) {
    // A quarter of a ring about the origin, between radii 100 and 200.
    const double quarter = std::numbers::pi / 2;
    const WallOutline outline{Point{200, 0}, {0, 200}, {0, 150}, {0, 100}, {100, 0}, {150, 0}};
    const Arc outer{{{0, 0}, 200}, {0, quarter}};
    const Arc inner{{{0, 0}, 100}, {0, quarter}};
    const FenceOutline fence = Round_Wall_Fence(outline, outer, inner, 0);
    ASSERT_THAT(fence.points, SizeIs(FencePoints));
    // The side along x = 0 lies the clearance and the sagitta of one sixteenth of the inner arc away.
    const auto top = std::ranges::max_element(fence.points, {}, &Point::y);
    EXPECT_THAT(top->x, DoubleNear(-(WallClearance + 0.1204544), 1e-6));
}

}  // namespace
}  // namespace zk
