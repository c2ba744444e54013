/*
 * Drives the Offset command on lines, circles, ellipses, polylines and walls. The distance comes
 * either from two points, as in Begin50(), or from a point the copy must pass through. In both
 * cases an entity is picked first and a second click then gives the side or the point. Copies are
 * added after the original, so the tests read them from the end of AllEntities().
 */
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/geometry/messages.h"
#include "engine/machine/state_id.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::Pointwise;
using testing::SizeIs;

MATCHER(Near, "") { return vec_len(std::get<0>(arg) - std::get<1>(arg)) < 1e-6; }

class Offset : public EditTest {
protected:
    // These settings decide what the command asks for first, so they are fixed before Begin(). A
    // test that wants a through point switches it on itself.
    Offset() {
        Vars().geometry.offsetTyped = false;
        Vars().geometry.offsetThroughPoint = false;
    }

    // A distance of 50, by two points.
    void Begin50() {
        Begin(StateId::Offset);
        // The points are sqrt(30 * 30 + 40 * 40) = 50 apart.
        Picks({{0, 0}, {30, 40}});
    }
};

TEST_F(Offset, ALineIsCopiedAtTheDistanceOnTheSideClicked) {
    Line({100, 100});  // to (120, 100)
    Begin50();
    // The second click is only 30 units above the line. It tells the side alone, and the copy
    // still lies 50 away, at y = 150.
    Picks({{110, 100}, {115, 130}});
    const std::vector<TEntityRec> lines = AllEntities();
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[1].line.from, (Point{100, 150}));
    EXPECT_EQ(lines[1].line.to, (Point{120, 150}));
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::SelectToOffset));
}

TEST_F(Offset, ThroughPointsMakeCopyAfterCopyOfTheSameEntity) {
    Line({100, 100});
    Vars().geometry.offsetThroughPoint = true;
    Begin(StateId::Offset);
    // One pick of the line serves both points. Each copy is made from the original, at y = 120 and
    // at y = 70.
    Picks({{110, 100}, {105, 120}, {105, 70}});
    EXPECT_EQ(Starts(), At({{100, 100}, {100, 120}, {100, 70}}));
    Press(Key::ShiftF10);
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::SelectToOffset));
}

TEST_F(Offset, AnInwardOffsetMustNotReachTheCentre) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {300, 300};
    circle.arc.radius = 50;
    ent_add(circle);
    Begin50();
    // A click inside would leave a radius of 50 - 50 = 0, so even just reaching the centre is
    // refused.
    Picks({{350, 300}, {310, 300}});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::OffsetPastCentre));
    EXPECT_THAT(AllEntities(), SizeIs(1));
    Picks({{350, 300}, {400, 300}});
    // Outwards the radius is 50 + 50.
    EXPECT_EQ(AllEntities().back().arc.radius, 100);
}

TEST_F(Offset, AnEllipseGrowsThroughAPointAtOnce) {
    TEntityRec ellipse = InitEntity(EntityKind::Ellipse);
    ellipse.ellipse.centre = {300, 300};
    ellipse.ellipse.radii = {100, 50};
    ent_add(ellipse);
    Vars().geometry.offsetThroughPoint = true;
    Begin(StateId::Offset);
    Picks({{400, 300}, {450, 300}});
    // The point is 1.5 times as far from the centre as the ellipse's edge there, so both radii
    // grow by that factor; adding 50 to each would give 150 and 100.
    EXPECT_THAT(AllEntities().back().ellipse.radii, IsWithinDistanceOf(1e-9, Point{150, 75}));
}

TEST_F(Offset, AClosedPolylineGrowsWithSharpCorners) {
    TEntityRec outline = AddPolyline({{100, 100}, {300, 100}, {300, 200}, {100, 200}});
    outline.polyline.closed = true;
    ent_update(outline);
    Begin50();
    // The second click is below the lower edge and so outside. Every edge moves out by 50, which
    // takes the corner (100, 100) to (50, 50).
    Picks({{200, 100}, {200, 60}});
    ASSERT_THAT(AllEntities(), SizeIs(2));
    EXPECT_THAT(PointsOf(AllEntities().back()),
                Pointwise(Near(), {Point{50, 50}, Point{350, 50}, Point{350, 250}, Point{50, 250}}));
}

TEST_F(Offset, OnlyTheClickedSegmentOfAWallIsCopied) {
    RegisterArch();
    Vars().objects.joinWalls = false;
    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100}, {500, 100}, {500, 500}}}));
    RebuildChangedArches(*drawing);
    Begin50();
    // The click at x = 572 is well off the wall's points at x = 500 and still picks the second
    // segment. The copy is measured from those points, hence x = 550.
    Picks({{572, 300}, {700, 300}});
    const std::vector<TEntityRec> walls = AllEntities();
    ASSERT_THAT(walls, SizeIs(2));
    EXPECT_THAT(ObjectOf(walls[1])->Points().ToVector(), ElementsAre(Point{550, 100}, Point{550, 500}));
}

}  // namespace
}  // namespace zk::test
