/*
 * These tests cut an opening in a wall made of parallel lines and check the plan that comes back,
 * without touching a drawing. PlanWallCut splits each line into a kept part before the opening and
 * an added part after it, then closes the ends with jambs. Pieces that a pocket or a cavity needs
 * besides the two jambs come in a separate list. Results for the kept and added parts follow the
 * order of the input lines, so the tests index both by line.
 */
#include <gmock/gmock.h>

#include "arch/linewalls/wall_cut.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using namespace testing;

// A two-line wall along the x axis, 10 thick, its faces running from x = 0 to x = 100.
WallCutInput TwoLineWall() {
    // The lines start at height 0 and end at 8 to show that height is not interpolated: a part cut
    // at x = 40 still ends at 8, and the part after the gap starts again at 0. The points lie 2
    // off the face and must be brought onto it.
    return {.lines = {{{0, 10, 0}, {100, 10, 8}}, {{0, 0, 0}, {100, 0, 8}}},
            .point1 = {40, 12, 0},
            .point2 = {60, 12, 0},
            .side = {50, 20, 0},
            .width = 10};
}

TEST(PlanWallCut, SplitsEachFaceAndClosesTheGapWithJambs) {
    const WallCutPlan plan = PlanWallCut(TwoLineWall());
    EXPECT_THAT(plan.kept, ElementsAre(Segment{{0, 10, 0}, {40, 10, 8}}, Segment{{0, 0, 0}, {40, 0, 8}}));
    EXPECT_THAT(plan.added, ElementsAre(Segment{{60, 10, 0}, {100, 10, 8}}, Segment{{60, 0, 0}, {100, 0, 8}}));
    EXPECT_EQ(plan.jamb1, (Segment{{40, 10, 0}, {40, 0, 8}}));
    EXPECT_EQ(plan.jamb2, (Segment{{60, 10, 0}, {60, 0, 8}}));
    // The side point at y = 20 is closer to the first line, so the near points lie at y = 10 and
    // the far ones at y = 0.
    EXPECT_FALSE(plan.nearIsB);
    EXPECT_EQ(plan.near1, (Point{40, 10, 0}));
    EXPECT_EQ(plan.far2, (Point{60, 0, 0}));
    EXPECT_FALSE(plan.doubtful);
}

// The kept part still runs from the start of the line to x = 40, but that end now belongs to point
// two. The near and far points keep following the given points, so near1 is at x = 60.
TEST(PlanWallCut, PairsTheEndsWhicheverWayThePointsWereGiven) {
    WallCutInput cut = TwoLineWall();
    std::swap(cut.point1, cut.point2);
    cut.side = {50, -30, 0};
    const WallCutPlan plan = PlanWallCut(cut);
    EXPECT_EQ(plan.kept[0].to, (Point{40, 10, 8}));
    EXPECT_FALSE(plan.keptEndsAtPoint1);
    EXPECT_TRUE(plan.nearIsB);
    EXPECT_EQ(plan.near1, (Point{60, 0, 0}));
}

TEST(PlanWallCut, DoubtsAFirstPointFarFromTheWall) {
    WallCutInput cut = TwoLineWall();
    // Measured from both faces: 15 from the far face is the limit.
    cut.point1.y = 15.5;
    EXPECT_TRUE(PlanWallCut(cut).doubtful);
    cut.point1.y = 15;
    EXPECT_FALSE(PlanWallCut(cut).doubtful);
    cut.point1.y = -5.5;
    EXPECT_TRUE(PlanWallCut(cut).doubtful);
}

// The widening applies to each end in full: 40 - 3 = 37 and 60 + 3 = 63, for the faces and the
// jambs alike.
TEST(PlanWallCut, WidensTheOpeningAtBothEnds) {
    WallCutInput cut = TwoLineWall();
    cut.widening = 3;
    const WallCutPlan plan = PlanWallCut(cut);
    EXPECT_EQ(plan.kept[1].to, (Point{37, 0, 8}));
    EXPECT_EQ(plan.added[1].from, (Point{63, 0, 0}));
    EXPECT_EQ(plan.jamb1.from, (Point{37, 10, 0}));
    EXPECT_EQ(plan.jamb2.to, (Point{63, 0, 8}));
}

TEST(PlanWallCut, LeavesAPocketBesidePointOne) {
    // A four-line wall 40 thick; the pocket runs from the jamb at x = 40 back towards x = 0.
    WallCutInput cut{.lines = {{{0, 40, 0}, {100, 40, 0}},
                               {{0, 30, 0}, {100, 30, 0}},
                               {{0, 20, 0}, {100, 20, 0}},
                               {{0, 0, 0}, {100, 0, 0}}},
                     .point1 = {40, 40, 0},
                     .point2 = {60, 40, 0},
                     .side = {50, 50, 0},
                     .width = 40,
                     .pocket = true,
                     .jambWidth = 2,
                     .leafThickness = 4};
    const WallCutPlan plan = PlanWallCut(cut);
    // Each jamb piece is (40 - 4 - 16) / 2 long; the pocket is 20 - 2 + 8 deep.
    EXPECT_EQ(plan.jamb1, (Segment{{40, 40, 0}, {40, 30, 0}}));
    // The first extra piece is the rest of the jamb; the others are the two sides and the back of
    // the pocket. It lies 10 in from each face, from y = 30 to y = 10, and ends at 40 - 26 = 14.
    EXPECT_THAT(plan.extra, ElementsAre(Segment{{40, 10, 0}, {40, 0, 0}}, Segment{{40, 30, 0}, {14, 30, 0}},
                                        Segment{{40, 10, 0}, {14, 10, 0}}, Segment{{14, 30, 0}, {14, 10, 0}}));
    // Lines within the pocket or on its edge stop at its back, or they would run through the space
    // for the leaf. The outer faces still reach the jamb at x = 40.
    EXPECT_EQ(plan.kept[1].to, (Point{14, 30, 0}));
    EXPECT_EQ(plan.kept[2].to, (Point{14, 20, 0}));
    EXPECT_EQ(plan.kept[3].to, (Point{40, 0, 0}));
    EXPECT_EQ(plan.jamb2, (Segment{{60, 40, 0}, {60, 0, 0}}));
}

// Each leaf is closed by itself, from 40 to 30 and from 20 to 0, and nothing crosses the cavity
// between. The jambs hold the pieces of the first leaf, the extra list those of the second.
TEST(PlanWallCut, KeepsTheCavityOpenAtTheJambs) {
    WallCutInput cut{.lines = {{{0, 40, 0}, {100, 40, 0}},
                               {{0, 30, 0}, {100, 30, 0}},
                               {{0, 20, 0}, {100, 20, 0}},
                               {{0, 0, 0}, {100, 0, 0}}},
                     .point1 = {40, 40, 0},
                     .point2 = {60, 40, 0},
                     .side = {50, 50, 0},
                     .width = 40,
                     .cavityOpen = true};
    const WallCutPlan plan = PlanWallCut(cut);
    EXPECT_EQ(plan.jamb1, (Segment{{40, 40, 0}, {40, 30, 0}}));
    EXPECT_EQ(plan.jamb2, (Segment{{60, 40, 0}, {60, 30, 0}}));
    EXPECT_THAT(plan.extra, ElementsAre(Segment{{40, 20, 0}, {40, 0, 0}}, Segment{{60, 20, 0}, {60, 0, 0}}));
}

}  // namespace
}  // namespace zk
