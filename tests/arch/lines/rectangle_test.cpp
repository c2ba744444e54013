// The rectangle tool: its corners, and the lines or walls that it draws on either side.
#include <fmt/format.h>

#include "arch/lines/messages.h"
#include "arch/lines/rectangle.h"
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_entities.h"
#include "arch/walls/wall_shape.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "kernel/journal/journal.h"
#include "kernel/model/styles/messages.h"
#include "kernel/model/styles/style_lists.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// One case: two opposite corners as picked, the angle of the sides, and the four corners expected
// in order.
struct Corners {
    const char* name;
    Point first, opposite;
    double angle;
    std::array<Point, 4> expected;
};

// The suite takes its test names from this output, so each name must be unique and made of
// letters, digits or underscores.
void PrintTo(const Corners& corners, std::ostream* out) { *out << corners.name; }

class RectangleCornersTest : public TestWithParam<Corners> {};

// The order of the result must not depend on which corner was picked first. The tolerance allows
// for rounding in the turned cases.
TEST_P(RectangleCornersTest, RunAnticlockwiseFromTheLowestCorner) {
    const Corners& c = GetParam();
    const std::array<Point, 4> corners = RectangleCorners(c.first, c.opposite, c.angle);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, c.expected[i].x, 1e-9) << i;
        EXPECT_NEAR(corners[i].y, c.expected[i].y, 1e-9) << i;
    }
}

constexpr std::array<Point, 4> Plain{Point{10, 20}, {50, 20}, {50, 40}, {10, 40}};
// This must stay above the cases, which use it while they are initialised in order of definition.
const double Root2 = std::sqrt(2.0);

// The first four cases pick the same 40 by 20 rectangle from each of its corners and expect one
// result. In the turned cases the second corner is 2 along the turned axis, (Root2, Root2), and
// the fourth is 1 across it, (-1/Root2, 1/Root2). Picking from the far side still starts the
// result at (0,0).
const Corners CornerCases[] = {
    {"LowerLeftFirst", {10, 20}, {50, 40}, 0, Plain},
    {"UpperRightFirst", {50, 40}, {10, 20}, 0, Plain},
    {"LowerRightFirst", {50, 20}, {10, 40}, 0, Plain},
    {"UpperLeftFirst", {10, 40}, {50, 20}, 0, Plain},
    // Turned by 45 degrees about the first corner: the opposite one lies 2 along and 1 across the turned axes.
    {"Turned",
     {0, 0},
     {1 / Root2, 3 / Root2},
     Pi / 4,
     {Point{0, 0}, {Root2, Root2}, {1 / Root2, 3 / Root2}, {-1 / Root2, 1 / Root2}}},
    {"TurnedFromTheFarSide",
     {1 / Root2, 3 / Root2},
     {0, 0},
     Pi / 4,
     {Point{0, 0}, {Root2, Root2}, {1 / Root2, 3 / Root2}, {-1 / Root2, 1 / Root2}}},
};

INSTANTIATE_TEST_SUITE_P(Rectangles, RectangleCornersTest, ValuesIn(CornerCases), PrintToStringParamName());

// The points lie in the middle, on the left side and on a corner, then one unit above the top and
// one unit left of the side.
TEST(PointInRectangle, CountsTheBorderAsInside) {
    EXPECT_TRUE(PointInRectangle(Plain, {30, 30}));
    EXPECT_TRUE(PointInRectangle(Plain, {10, 30}));
    EXPECT_TRUE(PointInRectangle(Plain, {50, 40}));
    EXPECT_FALSE(PointInRectangle(Plain, {30, 41}));
    EXPECT_FALSE(PointInRectangle(Plain, {9, 30}));
}

// The default wall is 144 units wide.
constexpr Point Low{100, 100}, High{600, 500};

// The fixture starts the tool from a prompt of its own and leaves it waiting for the first corner.
// Walls are set to join at the corners, without caps.
class RectangleTool : public CommandTest {
protected:
    RectangleTool() {
        RegisterArch();
        Vars().input.ortho = false;
        Vars().z = {.base = 0, .height = 960};
        Vars().objects.joinWalls = true;
        Vars().objects.capWalls = false;
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::Rectangle); }), {}, {}); });
        // The stop point goes in before the tool starts, so that one Undo takes back just what the
        // tool drew.
        GetUndoBuf().PlaceStopPoint();
        Press(Key::F1);
    }

    // The tool is already running when a test calls this, so it must read these settings as it
    // draws, not when it starts.
    void DrawWith(DrawingMode mode, bool objects) {
        Vars().walls.mode = mode;
        Vars().walls.objects = objects;
    }

    // The records are copies in the order of AllEntities. Tests index into them, and so rely on
    // the order in which the tool adds its lines and walls.
    std::vector<TEntityRec> OfKind(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == kind) found.push_back(ent);
        }
        return found;
    }

    // The reference leads to the style in the current drawing, so a change made through it applies
    // to walls drawn afterwards. The cast throws if the style is of another type.
    static TWallStyleObj& DefaultStyle() {
        std::string name = GetMsg(msg::DefaultWallStyle);
        return dynamic_cast<TWallStyleObj&>(Styles(CurrentDrawing()).List(EntityKind::Wall).GetOrAddStyle(name));
    }
};

TEST_F(RectangleTool, DrawsFourLinesFromTheBaseToTheHeightAsOneStep) {
    DrawWith(DrawingMode::Lines, true);
    // The upper corner is picked first, yet the lines must still start from the lowest one.
    Pick(High);
    Pick(Low);
    const std::vector<TEntityRec> lines = OfKind(EntityKind::Line);
    ASSERT_THAT(lines, SizeIs(4));
    const Point corners[] = {{100, 100}, {600, 100}, {600, 500}, {100, 500}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_THAT(lines[i].line.from, IsPoint(AtZ(corners[i], 0))) << i;
        // Each line starts at the base, 0, and ends at the height, 960. The remainder makes the
        // fourth line end at the first corner again.
        EXPECT_THAT(lines[i].line.to, IsPoint(AtZ(corners[(i + 1) % 4], 960))) << i;
    }
    // Once it has drawn, the tool waits for the first corner of another rectangle.
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    EXPECT_EQ(GetMsgLineText(), msg::RectangleFirstCorner.text);

    GetUndoBuf().Undo();
    EXPECT_THAT(AllEntities(), IsEmpty());
}

// A second pick on the first corner is refused without losing that corner, so one more pick
// completes the rectangle.
TEST_F(RectangleTool, AsksAgainForACornerOnTheFirst) {
    DrawWith(DrawingMode::Lines, true);
    Pick(Low);
    Pick(Low);
    EXPECT_EQ(GetErrLineText(), msg::PointsCoincide.text);
    EXPECT_EQ(GetMsgLineText(), msg::RectangleSecondCorner.text);
    EXPECT_THAT(AllEntities(), IsEmpty());
    Pick(High);
    EXPECT_THAT(OfKind(EntityKind::Line), SizeIs(4));
}

TEST_F(RectangleTool, PutsAMarkerAtTheCentreWhenAsked) {
    DrawWith(DrawingMode::Lines, true);
    Vars().polygons.centreMarker = false;
    Press(Key::F4);
    EXPECT_TRUE(Vars().polygons.centreMarker);
    EXPECT_EQ(GetErrLineText(), msg::CentreMarkOn.text);
    Pick(Low);
    Pick(High);
    const std::vector<TEntityRec> markers = OfKind(EntityKind::Marker);
    ASSERT_THAT(markers, SizeIs(1));
    // The centre is halfway between the corners: (100 + 600) / 2 = 350 and (100 + 500) / 2 = 300.
    // The marker lies at the base, not at half the height.
    EXPECT_THAT(markers[0].marker.position, IsPoint({350, 300, 0}));
}

TEST_F(RectangleTool, HandsBackToThePolygonToolWithItsSwitch) {
    Vars().polygons.rectangle = true;
    Press(Key::F10);
    EXPECT_FALSE(Vars().polygons.rectangle);
    DrawWith(DrawingMode::Lines, true);
    // Two picks would have drawn four lines in the rectangle tool; that nothing appears shows that
    // F10 has left it.
    Pick(Low);
    Pick(High);
    EXPECT_THAT(AllEntities(), IsEmpty());
}

TEST_F(RectangleTool, DrawsLineWallsCentredOnTheRectangleAndAsksTheSideOfOthers) {
    DrawWith(DrawingMode::Walls, false);
    Pick(Low);
    Pick(High);
    // Two rectangles of face lines, 144 apart, centred on the drawn one.
    std::vector<Point> starts;
    for (const TEntityRec& ent : AllEntities()) {
        EXPECT_EQ(ent.tag, TwoLineWallTag);
        // The height is dropped so that the starts can be compared in plan. Half of 144 is 72, so
        // the corner at 100 gives 172 and 28, and the one at 600 gives 528 and 672.
        starts.push_back(AtZ(ent.line.from, 0));
    }
    EXPECT_THAT(starts,
                UnorderedElementsAre(Point{172, 172, 0}, Point{528, 172, 0}, Point{528, 428, 0}, Point{172, 428, 0},
                                     Point{28, 28, 0}, Point{672, 28, 0}, Point{672, 572, 0}, Point{28, 572, 0}));
    GetUndoBuf().Undo();
    EXPECT_THAT(AllEntities(), IsEmpty());

    // A wall that is not centred could lie on either side of the rectangle, so the two corners
    // draw nothing until a third pick gives the side.
    Vars().walls.justify = WallJustify::Outside;
    Pick(Low);
    Pick(High);
    EXPECT_THAT(AllEntities(), IsEmpty());
    Pick({50, 50});
    EXPECT_THAT(AllEntities(), SizeIs(8));
}

// The faces are given as y values about the bottom side of the rectangle, which lies at y = 100.
struct Side {
    const char* name;
    WallJustification justification;
    Point click;
    double low, high;  // where the faces of the wall along the bottom lie
};

void PrintTo(const Side& side, std::ostream* out) { *out << side.name; }

// The tool fixture already has a base class of its own, so the parameter comes in through the
// interface rather than through TestWithParam.
class RectangleWalls : public RectangleTool, public WithParamInterface<Side> {};

TEST_P(RectangleWalls, LieOnTheSideThatIsClicked) {
    const Side& side = GetParam();
    // The side is kept in the wall style, so it must be set before the walls are drawn.
    DefaultStyle().SetWallSide(static_cast<int>(side.justification));
    DrawWith(DrawingMode::Walls, true);
    Pick(Low);
    Pick(High);
    // Wall objects wait for the click on a side even when they are centred, unlike line walls.
    EXPECT_THAT(AllEntities(), IsEmpty());
    Pick(side.click);

    const std::vector<TEntityRec> walls = OfKind(EntityKind::Wall);
    ASSERT_THAT(walls, SizeIs(4));
    // The rectangle becomes four walls of two points each, not one wall that goes round.
    for (const TEntityRec& ent : walls) EXPECT_EQ(WallOf(ent)->Points().Count(), 2);
    std::vector<double> faces;
    // The first wall is the one along the bottom, so the y of each of its face lines tells on
    // which side it lies.
    for (const Segment& face : WallFaceLines(walls[0])) faces.push_back(face.from.y);
    EXPECT_THAT(faces, UnorderedElementsAre(DoubleNear(side.low, 1e-6), DoubleNear(side.high, 1e-6)));

    GetUndoBuf().Undo();
    EXPECT_THAT(AllEntities(), IsEmpty());
}

// Joined at the corners, the faces of each wall run from one face of its neighbour to the other.
TEST_F(RectangleTool, WallsMeetAtTheCornersWithoutGapOrOverrun) {
    DefaultStyle().SetWallSide(static_cast<int>(WallJustification::LastLine));
    DrawWith(DrawingMode::Walls, true);
    Pick(Low);
    Pick(High);
    Pick({300, 300});
    // The rebuild comes before the shape is read, because the expected lines are those of walls
    // already joined to their neighbours.
    RebuildChangedArches(*drawing);

    std::vector<std::string> plan;
    for (const WallPlanLine& line : ShapeOfWall(*WallOf(OfKind(EntityKind::Wall)[0])).plan) {
        plan.push_back(fmt::format("{:.0f},{:.0f} {:.0f},{:.0f}", line.line.from.x, line.line.from.y, line.line.to.x,
                                   line.line.to.y));
    }
    // The face on the drawn line keeps its full length. The inner one is 144 further in at each
    // end: 100 + 144 = 244 and 600 - 144 = 456.
    EXPECT_THAT(plan, UnorderedElementsAre("100,100 600,100", "244,244 456,244"));
}

using enum WallJustification;

// A centred wall spans 100 - 72 to 100 + 72 whichever side is clicked. On the first or the last
// line the click decides: inside gives 100 to 244, outside gives 100 - 144 = -44 to 100. The last
// click lies on the right side of the rectangle and counts as inside.
const Side Sides[] = {
    {"CentredInside", Centre, {300, 300}, 28, 172},
    {"CentredOutside", Centre, {50, 50}, 28, 172},
    {"OnTheLastLineInside", LastLine, {300, 300}, 100, 244},
    {"OnTheLastLineOutside", LastLine, {50, 50}, -44, 100},
    {"OnTheFirstLineInside", FirstLine, {300, 300}, 100, 244},
    {"OnTheFirstLineOutside", FirstLine, {50, 50}, -44, 100},
    {"OnTheBorderIsInside", LastLine, {600, 300}, 100, 244},
};

INSTANTIATE_TEST_SUITE_P(Rectangles, RectangleWalls, ValuesIn(Sides), PrintToStringParamName());

}  // namespace
}  // namespace zk::test
