/*
 * These tests check where the lines of a wall lie beside a drawn segment, and how such lines are
 * trimmed or extended where walls meet. A layout is built from the settings and the clicked side,
 * then turned into up to five lines held in fixed slots. The corner functions work on those lines
 * in plan and leave the heights of their ends alone. The last test covers the pick distances used
 * around walls.
 */
#include <gmock/gmock.h>

#include "arch/linewalls/wall_faces.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using namespace testing;

// The left offset of each line of a segment drawn from (0,0) to (100,0), by slot; -1000 where there is none.
std::array<double, WallLineSlots> Offsets(const WallFaceLayout& layout) {
    // The segment runs along the x axis, so the y of a line is its offset, positive to the left.
    // Both ends must have the same offset, or the line would not be parallel to the segment.
    const WallSegmentLines lines = WallFacePoints({0, 0, 0}, {100, 0, 0}, layout);
    std::array<double, WallLineSlots> offsets;
    for (int slot = 0; slot < WallLineSlots; ++slot) {
        offsets[slot] = lines[slot] ? +lines[slot]->from.y : -1000;
        if (lines[slot]) {
            EXPECT_EQ(lines[slot]->from.y, lines[slot]->to.y);
        }
    }
    return offsets;
}

// The offsets follow the order of the slots, so a case must give a value for each slot, also for
// the empty ones.
struct LayoutCase {
    const char* name;
    WallFaceLayout layout;
    std::array<double, WallLineSlots> offsets;  // first, second, outer first, outer second, centre
};

// This must equal the value that Offsets puts in an empty slot, and stay well outside the real
// offsets.
constexpr double None = -1000;

TEST(WallFacePoints, PlacesEveryLineOfEachKindAndJustification) {
    using enum WallKind;
    using enum WallJustify;
    // The cavity wall is 8 + 2 + 4 = 14 thick. Centred, its outer lines lie at 7 and -7; from 7
    // the leaf of 4 ends at 3, the cavity of 2 at 1, and the leaf of 8 at -7. Centring on the
    // cavity puts its lines at 1 and -1 instead, so the outer ones move to 5 and -9.
    const LayoutCase cases[] = {
        {"two-line centred, face 1 right",
         {.kind = TwoLine, .justify = Centre, .width = 10},
         {-5, 5, None, None, None}},
        {"two-line centred, face 1 left",
         {.kind = TwoLine, .justify = Centre, .width = 10, .firstFaceLeft = true},
         {5, -5, None, None, None}},
        {"two-line on the face, to the left",
         {.kind = TwoLine, .justify = Outside, .width = 10, .left = true, .firstFaceLeft = true},
         {10, 0, None, None, None}},
        {"two-line on the face, to the right",
         {.kind = TwoLine, .justify = Outside, .width = 10, .left = false, .firstFaceLeft = true},
         {0, -10, None, None, None}},
        {"three-line centred", {.kind = ThreeLine, .justify = Centre, .width = 10}, {-5, 5, None, None, 0}},
        {"three-line on the face",
         {.kind = ThreeLine, .justify = Inside, .width = 10, .left = true},
         {0, 10, None, None, 5}},
        {"four-line centred",
         {.kind = FourLine, .justify = Centre, .outerLeaf = 8, .innerLeaf = 4, .cavity = 2, .firstFaceLeft = true},
         {3, 1, 7, -7, None}},
        {"four-line centred on the cavity",
         {.kind = FourLine,
          .justify = CavityCentre,
          .outerLeaf = 8,
          .innerLeaf = 4,
          .cavity = 2,
          .firstFaceLeft = true},
         {1, -1, 5, -9, None}},
        {"four-line on the face",
         {.kind = FourLine, .justify = Outside, .outerLeaf = 8, .innerLeaf = 4, .cavity = 2, .left = false},
         {-4, -6, 0, -14, None}},
    };
    for (const LayoutCase& c : cases) EXPECT_THAT(Offsets(c.layout), ElementsAreArray(c.offsets)) << c.name;
}

// With the wall to the left, Outside puts the first face a full width away and Inside puts it on
// the drawn line. A centred two-line wall is symmetrical and needs no side, but a cavity wall
// does, because its leaves can differ.
TEST(WallFacePoints, ChoosesTheFaceOrderFromTheJustificationAndTheClickedSide) {
    WallVars walls;
    walls.justify = WallJustify::Outside;
    EXPECT_EQ(Offsets(LineWallLayout(walls, true))[0], walls.width);
    walls.justify = WallJustify::Inside;
    EXPECT_EQ(Offsets(LineWallLayout(walls, true))[0], 0);
    walls.justify = WallJustify::Centre;
    EXPECT_FALSE(LineWallNeedsSide(walls));
    walls.kind = WallKind::FourLine;
    EXPECT_TRUE(LineWallNeedsSide(walls));
}

// One pair of faces is shortened to x = 95 and the other lengthened to x = 105. The ends that move
// keep their own heights, 0 on the wall before and 7 on the wall after.
TEST(JoinWallCorner, MeetsBothFacesAtTheirCrossings) {
    Segment before1{{0, 5, 0}, {100, 5, 0}}, before2{{0, -5, 0}, {100, -5, 0}};
    Segment after1{{95, 0, 7}, {95, 100, 7}}, after2{{105, 0, 7}, {105, 100, 7}};
    ASSERT_TRUE(JoinWallCorner(before1, before2, after1, after2));
    EXPECT_EQ(before1.to, (Point{95, 5, 0}));
    EXPECT_EQ(after1.from, (Point{95, 5, 7}));
    EXPECT_EQ(before2.to, (Point{105, -5, 0}));
    EXPECT_EQ(after2.from, (Point{105, -5, 7}));
}

// The first pair does cross, at (95,5), but the second lies on one line. Both crossings must
// therefore be known before any end is moved, or the corner would be left half joined.
TEST(JoinWallCorner, LeavesEveryLineAloneWhenOnePairIsParallel) {
    const Segment b1{{0, 5, 0}, {100, 5, 0}}, b2{{0, -5, 0}, {100, -5, 0}};
    const Segment a1{{95, 0, 0}, {95, 100, 0}}, a2{{100, -5, 0}, {200, -5, 0}};
    Segment before1 = b1, before2 = b2, after1 = a1, after2 = a2;
    EXPECT_FALSE(JoinWallCorner(before1, before2, after1, after2));
    EXPECT_EQ(before1, b1);
    EXPECT_EQ(after1, a1);
}

// Height plays no part, as the first line rises to 5 and still counts. One end that is 1e-4 off is
// enough to fail.
TEST(LinesCollinear, TakesOnlyLinesOnTheOtherLine) {
    const Segment base{{0, 0, 0}, {10, 0, 0}};
    EXPECT_TRUE(LinesCollinear({{20, 0, 0}, {30, 0, 5}}, base));
    EXPECT_FALSE(LinesCollinear({{20, 0, 0}, {30, 1e-4, 0}}, base));
}

// The flag chooses the start when true and the end when false, and the moved end keeps its height.
// The crossing may lie beyond the segment, here at 50 on a face that ends at 10. Parallel lines
// give no result.
TEST(ExtendedTo, MovesTheChosenEndToTheCrossing) {
    const Segment face{{0, 0, 0}, {10, 0, 3}}, across{{50, -1, 0}, {50, 1, 0}};
    EXPECT_EQ(ExtendedTo(face, across, false)->to, (Point{50, 0, 3}));
    EXPECT_EQ(ExtendedTo(face, across, true)->from, (Point{50, 0, 0}));
    EXPECT_FALSE(ExtendedTo(face, {{0, 1, 0}, {9, 1, 0}}, true));
}

// For the two-line wall, 2 * 100 * 0.5 = 100. The cavity wall ignores that width: 104 at a scale
// of 0.25 stands for 416 units, taken from its leaves and cavity.
TEST(WallApertureWidth, IsTwiceTheWidthOrTheWholeCavityWallInPixels) {
    WallVars walls;
    walls.width = 100;
    EXPECT_EQ(WallApertureWidth(walls, 0.5), 100);
    walls.kind = WallKind::FourLine;
    EXPECT_EQ(WallApertureWidth(walls, 0.25), 104);
    // Nearness is measured along each axis, not as a straight distance: 384 both ways is about 543
    // away and still counts. The limit itself is included.
    EXPECT_TRUE(NearChainStart({0, 0, 0}, {384, -384, 0}));
    EXPECT_FALSE(NearChainStart({0, 0, 0}, {384.5, 0, 0}));
}

}  // namespace
}  // namespace zk
