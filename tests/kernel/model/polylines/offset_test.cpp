#include "kernel/model/polylines/offset.h"

#include <gmock/gmock.h>

#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::SizeIs;

std::vector<Point> Starts(const std::vector<OutlineSegment>& segments) {
    std::vector<Point> starts;
    for (const OutlineSegment& s : segments) starts.push_back(s.from);
    return starts;
}

MATCHER(Near, "") { return vec_len(std::get<0>(arg) - std::get<1>(arg)) < 1e-9; }

TEST(OffsetOutline, ARectangleGrowsWithSharpCorners) {
    const std::vector<OutlineSegment> rectangle = {
        {{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}, {{10, 5}, {0, 5}}, {{0, 5}, {0, 0}}};
    const auto grown = OffsetVertexList(rectangle, true, -1);  // to the right of an anticlockwise run is outside
    EXPECT_THAT(Starts(grown), testing::Pointwise(Near(), {Point{-1, -1}, Point{11, -1}, Point{11, 6}, Point{-1, 6}}));
    EXPECT_THAT(grown.back().to, IsWithinDistanceOf(1e-9, Point{-1, -1}));
}

TEST(OffsetOutline, AnOpenRunKeepsItsEndsAndJoinsItsSidesWhereTheyCross) {
    const std::vector<OutlineSegment> corner = {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}};
    const auto inside = OffsetVertexList(corner, false, 2);
    ASSERT_THAT(inside, SizeIs(2));
    EXPECT_THAT(inside[0].from, IsWithinDistanceOf(1e-9, Point{0, 2}));
    EXPECT_THAT(inside[0].to, IsWithinDistanceOf(1e-9, Point{8, 2}));
    EXPECT_THAT(inside[1].to, IsWithinDistanceOf(1e-9, Point{8, 10}));
}

TEST(OffsetOutline, AnArcThatWouldShrinkToNothingDropsOut) {
    // A straight side, a half circle of radius 5 bulging to the right, and a straight side: inwards by 6.
    const std::vector<OutlineSegment> run = {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}, 1}, {{20, 0}, {30, 0}}};
    const auto offset = OffsetVertexList(run, false, 6);
    ASSERT_THAT(offset, SizeIs(2));
    EXPECT_THAT(offset[0].to, IsWithinDistanceOf(1e-9, offset[1].from));
}

TEST(OffsetOutline, TheSideOfAPointIsPositiveToTheLeft) {
    EXPECT_DOUBLE_EQ(SegmentSideDistance({{0, 0}, {10, 0}}, {5, 3}), 3);
    EXPECT_DOUBLE_EQ(SegmentSideDistance({{0, 0}, {10, 0}}, {5, -2}), -2);
    // A half circle from (10, 0) to (-10, 0) anticlockwise about the origin: its centre lies to the left.
    EXPECT_NEAR(SegmentSideDistance({{10, 0}, {-10, 0}, 1}, {0, 4}), 6, 1e-9);
}

}  // namespace
}  // namespace zk::test
