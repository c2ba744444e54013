// Regular polygons: their corners, and the command that draws them as lines or walls.
#include <variant>

#include "arch/register.h"
#include "arch/support/wall_command_test.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "support/geometry_matchers.h"
#include "tools2d/figures/messages.h"
#include "tools2d/figures/polygon_shape.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(PolygonShape, CornersFollowTheSwitches) {
    // When the second point is the middle of a side, 10 is the distance to the side, so the
    // corners of a square lie 10 / cos(45 degrees), about 14.14, from the centre.
    const double c = 10 / std::cos(Pi / 4);
    const struct {
        const char* name;
        int sides;
        // With byVertex the second point fixes the radius of the corners. For a square that is 10
        // about the first point, or 5 about (5, 0) when the two points span a diameter. Corners
        // are listed anticlockwise, and the order counts.
        PolygonVars shape;
        std::vector<Point> corners;
    } cases[] = {
        {"to the middle of a side",
         4,
         {.byVertex = false, .inscribed = false},
         {sincos(c, radians(225)), sincos(c, radians(315)), sincos(c, radians(45)), sincos(c, radians(135))}},
        {"to a corner",
         4,
         {.byVertex = true, .inscribed = true},
         {sincos(10, Pi), sincos(10, 3 * HalfPi), sincos(10, 0), sincos(10, HalfPi)}},
        {"three sides",
         3,
         {.byVertex = true, .inscribed = true},
         {sincos(10, Pi), sincos(10, Pi + TwoPi / 3), sincos(10, Pi + 2 * TwoPi / 3)}},
        {"across a diameter",
         4,
         {.byVertex = true, .byDiameter = true, .inscribed = true},
         {Point{5, 0} + sincos(5, Pi), Point{5, 0} + sincos(5, 3 * HalfPi), Point{5, 0} + sincos(5, 0),
          Point{5, 0} + sincos(5, HalfPi)}},
    };
    for (const auto& [name, sides, shape, corners] : cases) {
        SCOPED_TRACE(name);
        const auto vertices = PolygonVertices({0, 0}, {10, 0}, sides, shape);
        // Stops here on a wrong count, since the loop indexes both lists together.
        ASSERT_THAT(vertices, SizeIs(corners.size()));
        for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_THAT(vertices[i], IsPoint(corners[i], 1e-9));
    }
    // Fewer than three sides give no corners at all, rather than a flat figure.
    EXPECT_THAT(PolygonVertices({0, 0}, {10, 0}, 2, {}), IsEmpty());
    EXPECT_TRUE(PointInPolygon({0, 0}, {10, 0}, 6, {}, {1, 1}));
    EXPECT_FALSE(PointInPolygon({0, 0}, {10, 0}, 6, {}, {20, 1}));
}

class Polygons : public WallCommandTest {
protected:
    Polygons() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        // The negative count is deliberate: starting the command must turn it into 5, and the
        // other tests rely on that pentagon.
        Vars().polygons = {.sides = -5, .byVertex = true, .inscribed = true};
        Run([] { return AskKey(Menu().Start(Key::F1, lbl::Polygons, StateId::Polygons)); });
    }
};

TEST_F(Polygons, AreLinesOfTheirOwnGroupWithTheWallLineMark) {
    Vars().polygons.centreMarker = true;
    Press(Key::F1);
    EXPECT_EQ(Vars().polygons.sides, 5);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::SideCountIs) + "5");
    Pick({300, 300});
    Pick({400, 300});
    const auto all = AllEntities();
    // The centre marker comes first and the five sides follow.
    ASSERT_THAT(all, SizeIs(6));
    EXPECT_EQ(all[0].kind, EntityKind::Marker);
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_EQ(all[i].kind, EntityKind::Line);
        EXPECT_EQ(all[i].tag, TwoLineWallTag);
        // The second click is 100 from the centre and stands for a corner, so each side starts at
        // that distance.
        EXPECT_NEAR(distance2(all[i].line.from, {300, 300}), 100, 1e-6);
        // Only the last side ends the group, which keeps the polygon together.
        EXPECT_EQ(all[i].groupEnd, i == all.size() - 1);
    }
}

TEST_F(Polygons, TakeTheirSideCountAndRefuseFewerThanThree) {
    Press(Key::F1);
    Press(Key::F1);
    // The refused 2 leaves the question open, so the 8 that follows is taken by the same prompt.
    Enter("2");
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::TooFewSides));
    Enter("8");
    EXPECT_EQ(Vars().polygons.sides, 8);
    Pick({300, 300});
    Pick({400, 300});
    EXPECT_THAT(AllEntities(), SizeIs(8));
}

// Two clicks fix the outline, but a wall also needs to know on which side of it to lie. Nothing is
// built until the third click, here inside the pentagon.
TEST_F(Polygons, BecomeWallsOnTheSideThatIsClicked) {
    Vars().walls.mode = DrawingMode::Walls;
    Vars().walls.objects = true;
    Press(Key::F1);
    Pick({300, 300});
    Pick({400, 300});
    EXPECT_THAT(Walls(), IsEmpty());
    Pick({300, 310});
    EXPECT_THAT(Walls(), SizeIs(5));
}

TEST_F(Polygons, HandOverToTheRectangleToolAndBack) {
    Press(Key::F1);
    Press(Key::F10);
    EXPECT_TRUE(Vars().polygons.rectangle);
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    Press(Key::F10);  // the rectangle tool's own switch takes it back to polygons
    EXPECT_FALSE(Vars().polygons.rectangle);
    Pick({300, 300});
    Pick({400, 300});
    // The side count has survived the visit to the rectangle tool.
    EXPECT_THAT(AllEntities(), SizeIs(5));
}

}  // namespace
}  // namespace zk::test
