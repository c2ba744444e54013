/*
 * These tests plan doors in one fixed opening and compare the pieces that come back, with no
 * drawing involved. Door passes the settings to PlanDoor, and Lines then picks out the straight
 * pieces of one part in the order planned. That order matters, because the tests compare lists in
 * sequence and expect the arc of a swing as the first piece.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "arch/linewalls/door_swing_lines.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using namespace testing;

// A swing of this angle is a fully open leaf, and sliding into a pocket is measured as a fraction
// of it.
constexpr double Quarter = std::numbers::pi / 2;

// An opening from (0,0) to (30,0) in a wall 10 thick that lies below it; the door swings up.
std::vector<DoorPiece> Door(const DoorSettings& door, Point side = {10, 10, 0}) {
    // The first two points are the jambs on the upper face and the next two are the same jambs on
    // the lower face, 10 below. Only the side point varies between tests.
    return PlanDoor(door, {0, 0, 0}, {30, 0, 0}, {0, -10, 0}, {30, -10, 0}, side, {15, 20, 0});
}

std::vector<Segment> Lines(const std::vector<DoorPiece>& pieces, DoorPart part) {
    std::vector<Segment> lines;
    for (const DoorPiece& piece : pieces) {
        // Arcs give a null pointer here and are passed over, so asking for the swing returns
        // nothing when it is drawn as an arc.
        if (const Segment* line = std::get_if<Segment>(&piece.shape); line && piece.part == part)
            lines.push_back(*line);
    }
    return lines;
}

// Direction counts: a segment with its ends swapped does not match. The tolerance absorbs the
// rounding of sines and cosines.
MATCHER_P2(IsSegmentNear, from, to, "") { return vec_len(arg.from - from) < 1e-9 && vec_len(arg.to - to) < 1e-9; }

// The radius is the width of the opening, 30, about the jamb at (0,0). A leaf 2 thick is a closed
// loop of four lines, with its thickness towards the opening.
TEST(PlanDoor, SwingsASingleLeafTowardsTheSidePoint) {
    const std::vector<DoorPiece> pieces = Door({.swingAngle = Quarter, .leafThickness = 2});
    const Arc& arc = std::get<Arc>(pieces.at(0).shape);
    EXPECT_EQ(arc.circle.radius, 30);
    EXPECT_EQ(arc.sweep.start, 0);
    EXPECT_EQ(arc.sweep.end, Quarter);
    EXPECT_THAT(
        Lines(pieces, DoorPart::Leaf),
        ElementsAre(IsSegmentNear(Point{0, 0, 0}, Point{0, 30, 0}), IsSegmentNear(Point{0, 30, 0}, Point{2, 30, 0}),
                    IsSegmentNear(Point{2, 30, 0}, Point{2, 0, 0}), IsSegmentNear(Point{2, 0, 0}, Point{0, 0, 0})));

    // A side point below the wall mirrors the swing, so the arc starts at minus a quarter turn.
    // With no thickness the leaf is a single line.
    const std::vector<DoorPiece> down = Door({.swingAngle = Quarter, .leafThickness = 0}, {10, -20, 0});
    EXPECT_EQ(std::get<Arc>(down.at(0).shape).sweep.start, -Quarter);
    EXPECT_THAT(Lines(down, DoorPart::Leaf), ElementsAre(IsSegmentNear(Point{0, 0, 0}, Point{0, -30, 0})));
}

// A shut door or one without a mark leaves just the leaf, one piece. The line mark joins the far
// jamb to the tip of the open leaf.
TEST(PlanDoor, ShowsTheSwingAsTheSettingsSay) {
    EXPECT_THAT(Lines(Door({.swingAngle = 0}), DoorPart::Swing), IsEmpty());
    EXPECT_THAT(Door({.swingAngle = 0}), SizeIs(1));
    EXPECT_THAT(Door({.swingAngle = Quarter, .swingMark = SwingMark::None}), SizeIs(1));
    EXPECT_THAT(Lines(Door({.swingAngle = Quarter, .swingMark = SwingMark::Line}), DoorPart::Swing),
                ElementsAre(IsSegmentNear(Point{30, 0, 0}, Point{0, 30, 0})));
}

// Each leaf takes half of the opening, 30 / 2 = 15, and both open to the same side.
TEST(PlanDoor, HangsADoubleDoorFromBothJambs) {
    const std::vector<Segment> leaves =
        Lines(Door({.type = DoorSwingType::Double, .swingAngle = Quarter}), DoorPart::Leaf);
    EXPECT_THAT(leaves, ElementsAre(IsSegmentNear(Point{0, 0, 0}, Point{0, 15, 0}),
                                    IsSegmentNear(Point{30, 0, 0}, Point{30, 15, 0})));
}

// Half of a quarter turn moves the leaf by half its width: from 0 to 30 it shifts 15 back, to -15
// and 15. It runs midway between the faces, at y = -5.
TEST(PlanDoor, SlidesAPocketDoorIntoTheWallByTheOpeningFraction) {
    const std::vector<Segment> half =
        Lines(Door({.type = DoorSwingType::Pocket, .swingAngle = Quarter / 2}), DoorPart::Leaf);
    EXPECT_THAT(half, ElementsAre(IsSegmentNear(Point{-15, -5, 0}, Point{15, -5, 0})));
    const std::vector<Segment> shut = Lines(Door({.type = DoorSwingType::Pocket, .swingAngle = 0}), DoorPart::Leaf);
    EXPECT_THAT(shut, ElementsAre(IsSegmentNear(Point{0, -5, 0}, Point{30, -5, 0})));
}

TEST(PlanDoor, DrawsTwoSlidingPanelsThatOverlapAtTheMiddle) {
    const std::vector<Segment> panels =
        Lines(Door({.type = DoorSwingType::Sliding, .swingAngle = 0, .leafThickness = 1}), DoorPart::Leaf);
    ASSERT_THAT(panels, SizeIs(8));
    // Each panel reaches one unit past the middle at 15, so they overlap from 14 to 16. A panel
    // has four lines, which puts the start of the second at index 4.
    EXPECT_THAT(panels[0], IsSegmentNear(Point{0, -5, 0}, Point{16, -5, 0}));
    EXPECT_THAT(panels[4], IsSegmentNear(Point{30, -5, 0}, Point{14, -5, 0}));
}

// With no thickness each panel is one line, so the chain can be checked by its two ends, and the
// first fold by its rise towards the side point.
TEST(PlanDoor, FoldsABiFoldDoorInFourPanelsReachingBothJambs) {
    const std::vector<Segment> panels =
        Lines(Door({.type = DoorSwingType::Bifold, .swingAngle = Quarter / 3, .leafThickness = 0}), DoorPart::Leaf);
    ASSERT_THAT(panels, SizeIs(4));
    EXPECT_THAT(panels[0].from, IsWithinDistanceOf(1e-9, Point{0, 0, 0}));
    EXPECT_THAT(panels[3].to, IsWithinDistanceOf(1e-9, Point{30, 0, 0}));
    EXPECT_GT(panels[0].to.y, 0);
}

TEST(PlanDoor, RaisesAnOverheadDoorBeyondTheFaceAwayFromThePick) {
    const std::vector<DoorPiece> pieces = Door({.type = DoorSwingType::Overhead, .leafThickness = 2, .height = 40});
    EXPECT_THAT(Lines(pieces, DoorPart::Leaf), SizeIs(4));
    // The raised door starts one thickness beyond the lower face, at -10 - 2 = -12, and reaches
    // its height of 40 further, to -52. No line is drawn along the edge nearest the wall.
    EXPECT_THAT(Lines(pieces, DoorPart::Raised), ElementsAre(IsSegmentNear(Point{0, -12, 0}, Point{0, -52, 0}),
                                                             IsSegmentNear(Point{0, -52, 0}, Point{30, -52, 0}),
                                                             IsSegmentNear(Point{30, -52, 0}, Point{30, -12, 0})));
}

}  // namespace
}  // namespace zk
