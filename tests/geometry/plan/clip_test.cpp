/*
 * Checks boxes, the clipping of segments and endless lines to a box, and the cut of a weighted
 * segment at a plane of constant z. Expected ends are worked by hand from where the line meets
 * each face.
 */
#include "geometry/plan/clip.h"

#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::FieldsAre;
using testing::Optional;

constexpr Box Cube{{0, 0, 0}, {10, 10, 10}};

TEST(Box, StartsEmptyAndMeetsNothingUntilItGrows) {
    Box box;
    box.Grow(Box{});
    EXPECT_TRUE(box.Inflated(1e300).IsEmpty());
    // An empty box is not even contained in another box, so callers cannot take it for a harmless
    // subset.
    EXPECT_FALSE(box.Overlaps(Cube) || Cube.OverlapsInPlan(box) || Cube.Contains(box) || box.Contains(Point{}));

    box.Grow(Point{10, 12, 20});
    box.Grow(Point{15, 3, 11});
    EXPECT_THAT(box, IsBox({10, 3, 11}, {15, 12, 20}));
    // The boxes share just the edge x = 10, and touching counts as overlap. In z they are 11 - 10
    // = 1 apart, which inflating by 1 closes.
    EXPECT_TRUE(box.OverlapsInPlan(Cube));
    EXPECT_FALSE(box.Overlaps(Cube));
    EXPECT_TRUE(box.Inflated(1).Overlaps(Cube));
}

TEST(Box, NeedsCornersThatDifferInBothDirections) {
    EXPECT_THAT(box_normalize({4, 1, 9}, {2, 3, 0}), Optional(IsBox({2, 1, 0}, {4, 3, 9})));
    EXPECT_FALSE(box_normalize({4, 1}, {2, 1}));
}

TEST(Clip, KeepsThePartInsideTheBox) {
    // ClipIn::Plan ignores z and leaves the ends' elevations as they were: 70 and 90 stay although
    // x is cut to 0 and 10. ClipIn::Space cuts by z too: from -10 to 20 the faces 0 and 10 lie at
    // one and two thirds, giving x = 2 and 6.
    const struct {
        Segment segment;
        ClipIn mode;
        std::optional<Segment> inside;
    } cases[] = {
        {{{0, 2}, {0, 8}}, ClipIn::Plan, Segment{{0, 2}, {0, 8}}},
        {{{-5, 5, 70}, {15, 5, 90}}, ClipIn::Plan, Segment{{0, 5, 70}, {10, 5, 90}}},
        {{{12, 16}, {-1, -10}}, ClipIn::Plan, Segment{{9, 10}, {4, 0}}},
        {{{-5, -5}, {-1, 20}}, ClipIn::Plan, std::nullopt},
        {{{-5, 8}, {8, 21}}, ClipIn::Plan, std::nullopt},
        {{{-2, 5, -10}, {10, 5, 20}}, ClipIn::Space, Segment{{2, 5, 0}, {6, 5, 10}}},
        {{{1, 1, 11}, {2, 2, 12}}, ClipIn::Space, std::nullopt},
    };
    for (const auto& [segment, mode, inside] : cases) EXPECT_EQ(clip(segment, Cube, mode), inside);
}

TEST(Clip, ConstructionLinesCrossTheWholeWindow) {
    const Box tall{{0, 0}, {10, 100}};
    // The end farthest along the given direction comes first, here the top.
    EXPECT_THAT(clip_infline({5, 49}, {5, 51}, tall), Optional(IsSegment({5, 100}, {5, 0})));
    EXPECT_THAT(clip_infline({1e6, 1e6}, {1e6 + 1, 1e6 + 1}, tall), Optional(IsSegment({10, 10}, {0, 0}, 1e-6)));
    EXPECT_FALSE(clip_infline({11, 0}, {11, 1}, tall));
    EXPECT_FALSE(clip_infline({5, 5}, {5, 5}, tall));
}

TEST(Clip, ThePerspectivePlaneCutsTheEndBehindItWithItsWeight) {
    using enum PlaneClip::Outcome;
    // The plane lies at z = -1, a quarter of the way from front to behind, so the cut is at (2, 1)
    // with weight 10 + 20 / 4 = 15.
    const WeightedPoint front{{0, 0, -2}, 10}, behind{{8, 4, 2}, 30}, onPlane{{0, 0, -1}, 1};
    const auto isCut = FieldsAre(IsPoint({2, 1, -1}), 15);
    const auto isFront = FieldsAre(front.point, 10);
    EXPECT_THAT(clip_zplane(front, behind, 1), FieldsAre(ToMoved, isFront, isCut));
    EXPECT_THAT(clip_zplane(behind, front, 1), FieldsAre(FromMoved, isCut, isFront));
    EXPECT_EQ(clip_zplane(onPlane, front, 1).outcome, Whole);
    EXPECT_EQ(clip_zplane(behind, behind, 1).outcome, Hidden);
}

}  // namespace
}  // namespace zk
