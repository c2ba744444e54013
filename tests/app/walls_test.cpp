// Drawing wall objects, and how they meet: the plan lines of corners, tees and crossings, kept through undo and a
// reopen.
#include <fmt/format.h>

#include <functional>
#include <set>

#include "arch/lines/messages.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall_entities.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "driver/plan_text.h"
#include "engine/machine/machine.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/styles/messages.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Drawing units to an inch, for turning points back into the inches that the driver picks with:
// 3072 units are 96 inches.
constexpr double Inch = 32;

// Sets up a drawing in which picks make joined wall objects, and reads the result back as sorted
// text, so that tests compare plans without regard to the order of a wall's lines.
class Walls : public Test {
protected:
    // Ortho is off so that skewed picks stay where they are put, and caps are off so that the
    // expected plans hold only the faces. The settings come before the Escape, which makes the
    // drawing mode start again with them.
    Walls() {
        TDrawingVars& vars = Vars();
        vars.input.ortho = false;
        vars.walls.mode = DrawingMode::Walls;
        vars.walls.objects = true;
        vars.objects.joinWalls = true;
        vars.objects.capWalls = false;
        app.Key("Escape");  // so that the drawing mode starts afresh
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    // Returns copies of the records as they are now; after a pick, an undo or an erasure a test
    // has to ask again.
    std::vector<TEntityRec> WallEntities() const {
        std::vector<TEntityRec> walls;
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == EntityKind::Wall) walls.push_back(ent);
        }
        return walls;
    }

    // The plan lines of each wall, by the order in which they were drawn.
    std::vector<std::vector<std::string>> Plan() const {
        std::vector<std::vector<std::string>> plan;
        for (const TEntityRec& ent : WallEntities()) {
            std::vector<std::string>& lines = plan.emplace_back();
            for (const WallPlanLine& line : ShapeOfWall(*WallOf(ent)).plan) lines.push_back(SegmentText(line.line));
            // Sorted so that two plans can be compared with ==, as the tests of undo and reopening
            // do.
            std::ranges::sort(lines);
        }
        return plan;
    }

    // A wall of the default style, 4.5" wide and centred, through the points; it extends to the left when its
    // side is asked.
    Driver& Wall(std::initializer_list<Inches> points) {
        // Needs at least two points, as the first two are read without a check.
        const Inches* p = points.begin();
        app.Pick(p[0]).Pick(p[1]);
        // The direction from a to b, turned a quarter to the left and added to b. From (0, 0) to
        // (96, 0) inches this gives (96, 96).
        const Point a = p[0].InUnits(), b = p[1].InUnits(), left = b + Point{a.y - b.y, b.x - a.x};
        // The click on the side is made only when the prompt asks for it; otherwise it would be
        // taken as the next point of the run.
        if (app.MessageLine() == GetMsg(msg::ClickSideOfWall) || app.MessageLine() == GetMsg(msg::ClickSideOfFirstLine))
            app.Pick({left.x / Inch, left.y / Inch});
        for (++p, ++p; p != points.end(); ++p) app.Pick(*p);
        return app.Key("Shift+F10");
    }

    // The loose ends of a wall's plan lines near a point, leaving out those where one line goes on from another.
    static std::vector<std::string> EndsNear(const TEntityRec& wall, Inches at) {
        std::vector<std::string> ends;
        for (const WallPlanLine& line : ShapeOfWall(*WallOf(wall)).plan) {
            for (const Point end : {line.line.from, line.line.to}) {
                // Takes in ends less than a foot away. Written as a segment of no length, each end
                // is rounded to hundredths of an inch, so ends that agree that far compare equal.
                if (distance2(end, at.InUnits()) < 12 * Inch) ends.push_back(SegmentText({end, end}));
            }
        }
        std::ranges::sort(ends);
        std::vector<std::string> loose;
        // Sorting has put equal ends side by side, so each pass handles one group of them. Of A,
        // B, B only A is kept, being alone; B is where two lines join.
        for (auto end = ends.begin(); end != ends.end();) {
            const auto next = std::find_if(end, ends.end(), [&](const std::string& e) { return e != *end; });
            if (next - end == 1) loose.push_back(*end);
            end = next;
        }
        return loose;
    }

    // Counts the texts in the geometry that the wall produces when it is walked for drawing in
    // plan, so it sees the setting for numbers as it stands at the call.
    static int NumbersOf(const TEntityRec& wall) {
        int numbers = 0;
        DrawPipe pipe;
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false},
                     [&](TEntityRec& ent, const TWalkContext&) { numbers += ent.kind == EntityKind::Text; });
        return numbers;
    }

    // Gives the style in the drawing's own list, so a change to it counts for the walls drawn
    // afterwards. Tests change it before their first pick, because the prompts depend on it. The
    // cast throws if the style is of another type.
    static TWallStyleObj& DefaultStyle() {
        std::string name = GetMsg(msg::DefaultWallStyle);
        return dynamic_cast<TWallStyleObj&>(Styles(CurrentDrawing()).List(EntityKind::Wall).GetOrAddStyle(name));
    }

    // As a member it is built before the constructor's body, which already needs the current
    // drawing and sends a key.
    Driver app;
};

TEST_F(Walls, AreDrawnOneEntityToASegment) {
    app.Pick({0, 0}).Pick({96, 0}).Pick({96, 96}).Key("Shift+F10");
    ASSERT_THAT(WallEntities(), SizeIs(2));
    for (const TEntityRec& ent : WallEntities()) EXPECT_EQ(WallOf(ent)->Points().Count(), 2);
    // Half of the 4.5" width lies on each side of the line. At the corner on x = 96 the outer
    // faces therefore run on to 98.25 and the inner ones stop at 93.75, while the free end stays
    // at 96.
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 98.25,-2.25", "0.00,2.25 93.75,2.25"),
                                    UnorderedElementsAre("93.75,2.25 93.75,96.00", "98.25,-2.25 98.25,96.00")));
}

struct SideQuestion {
    const char* name;
    WallJustification justification;
    // Changes the default style before the wall is drawn; null leaves it as it is.
    std::function<void(TWallStyleObj&)> shape;
    const char* prompt;  // after the second point: the side, or the next point when the side changes nothing
};

// GoogleTest finds this by its name and shows the case's name in a failure rather than the bytes
// of the struct.
void PrintTo(const SideQuestion& question, std::ostream* out) { *out << question.name; }

class FirstWallSide : public Walls, public WithParamInterface<SideQuestion> {};

// The side is asked wherever it decides where a line falls or how it looks, and only there.
TEST_P(FirstWallSide, IsAskedOnlyWhereItChangesTheWall) {
    const SideQuestion& question = GetParam();
    DefaultStyle().SetWallSide(static_cast<int>(question.justification));
    if (question.shape) question.shape(DefaultStyle());
    app.Pick({0, 0}).Pick({96, 0});
    EXPECT_EQ(app.MessageLine(), question.prompt);

    // The prompt for the next point means that no side was asked. A click at (48, 24) would then
    // become a corner of the wall, so it is made only after a question; it lies to the left of a
    // wall that runs to the right.
    const bool asked = app.MessageLine() != GetMsg(msg::NextPointOfLine);
    if (asked) app.Pick({48, 24});
    app.Pick({96, 96}).Key("Shift+F10");
    const std::vector<TEntityRec> walls = WallEntities();
    ASSERT_THAT(walls, SizeIs(2));
    // The second wall ends at the last pick, which shows that the click on the side was not used
    // up as a point.
    EXPECT_EQ(WallOf(walls[1])->Points().GetPoint(1), (Inches{96, 96}.InUnits()));
    // Unasked, the first wall is the one that a click on the left drew.
    EXPECT_TRUE(WallOf(walls[0])->Record().side);
}

// These prompts are written out rather than fetched with GetMsg, so a change of their wording
// fails the cases below.
const char* const NextPoint = "Click the next point. A right click ends the run.";
const char* const Extend = "Click on the side of the line to which the wall is to extend.";
const char* const FirstLineSide = "Click on the side of the line where the wall's first line is to lie.";

INSTANTIATE_TEST_SUITE_P(Walls, FirstWallSide,
                         Values(SideQuestion{"CentredAndAlike", WallJustification::Centre, nullptr, NextPoint},
                                SideQuestion{"CentredWithAMiddleLineOnItsCentre", WallJustification::Centre,
                                             [](TWallStyleObj& style) { style.SetNLines(3); }, NextPoint},
                                SideQuestion{"CentredWithAMiddleLineOffItsCentre", WallJustification::Centre,
                                             [](TWallStyleObj& style) {
                                                 style.SetNLines(3);
                                                 // Lines count from 1, so this is the middle one of
                                                 // three. Off the centre it makes the two sides
                                                 // differ, and the question has to be asked.
                                                 style.LineAt(2).offset *= 2;
                                             },
                                             Extend},
                                SideQuestion{"CentredWithFacesOfTwoLooks", WallJustification::Centre,
                                             [](TWallStyleObj& style) {
                                                 // One face gives up the inherited look for a colour
                                                 // of its own. The wall covers the same ground either
                                                 // way, but the side decides which face has the
                                                 // colour.
                                                 style.LineAt(1).inherit = false;
                                                 style.LineAt(1).look.colour = 3;
                                             },
                                             Extend},
                                SideQuestion{"CentredWithACavity", WallJustification::Centre,
                                             [](TWallStyleObj& style) { style.SetNLines(4); }, Extend},
                                SideQuestion{"OnItsFirstLine", WallJustification::FirstLine, nullptr, Extend},
                                SideQuestion{"OnItsLastLine", WallJustification::LastLine, nullptr, FirstLineSide}),
                         [](const TestParamInfo<SideQuestion>& info) { return std::string(info.param.name); });

// A wall undone in the middle of a run takes the run's end back with it; with every wall undone, the next is a first.
TEST_F(Walls, RunOnFromTheEndOfTheLastWallThatUndoLeft) {
    const auto ends = [](const TEntityRec& wall) {
        return std::pair(WallOf(wall)->Points().GetPoint(0), WallOf(wall)->Points().GetPoint(1));
    };
    // The undo takes back the wall up to (96, 96), and the run stands at (96, 0) again, from where
    // the next pick draws.
    app.Pick({0, 0}).Pick({96, 0}).Pick({96, 96}).Undo().Pick({0, 96});
    std::vector<TEntityRec> walls = WallEntities();
    ASSERT_THAT(walls, SizeIs(2));
    EXPECT_EQ(ends(walls[1]), std::pair(Inches{96, 0}.InUnits(), Inches{0, 96}.InUnits()));

    // Both walls go, yet the run keeps its first point, so the pick draws from (0, 0) without a
    // new start.
    app.Undo().Undo().Pick({0, 96}).Key("Shift+F10");
    walls = WallEntities();
    ASSERT_THAT(walls, SizeIs(1));
    EXPECT_EQ(ends(walls[0]), std::pair(Inches{0, 0}.InUnits(), Inches{0, 96}.InUnits()));
}

// A distance typed after the side is clicked runs on from the end of the first wall, not from the click.
TEST_F(Walls, TakeATypedDistanceFromTheEndOfTheLastWall) {
    DefaultStyle().LineAt(1).inherit = false;  // faces of two looks, so that the side is asked
    // Eight feet at 0 degrees end at (96, 0), and after the click on the side eight feet at 90
    // degrees end at (96, 96). Measured from the click, the second wall would end at (48, 72).
    app.Pick({0, 0}).Type("8").Type("0").Pick({48, -24}).Type("8").Type("90").Key("Shift+F10");
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 98.25,-2.25", "0.00,2.25 93.75,2.25"),
                                    UnorderedElementsAre("93.75,2.25 93.75,96.00", "98.25,-2.25 98.25,96.00")));
}

TEST_F(Walls, OfANewDrawingShowNoNumbersUntilTheyAreSwitchedOn) {
    Wall({{0, 0}, {96, 0}});
    EXPECT_EQ(NumbersOf(WallEntities().front()), 0);
    app.Key("Shift+F3").Press("Walls").Press("Point Numbers");
    EXPECT_EQ(app.ErrorLine(), "Walls are drawn with the numbers of their points.");
    // The wall was drawn before the switch and shows its numbers all the same, one at each of its
    // two points.
    EXPECT_EQ(NumbersOf(WallEntities().front()), 2);
}

// The wall that follows the cursor shows no vertex numbers; the run leaves the setting as it found it.
TEST_F(Walls, HideTheirNumbersOnlyWhileTheyFollowTheCursor) {
    DefaultStyle().LineAt(1).inherit = false;  // faces of two looks, so that the side is asked
    // Both values are tried, since a run that always left the setting at false would pass with
    // false alone.
    for (const bool hidden : {false, true}) {
        Vars().walls.hideVertexNumbers = hidden;
        app.Pick({0, 0}).Pick({96, 0});
        // While the side is still being asked the setting is untouched; it changes only once the
        // side is clicked and a wall follows the cursor.
        EXPECT_EQ(Vars().walls.hideVertexNumbers, hidden);
        app.Pick({48, -24});
        EXPECT_TRUE(Vars().walls.hideVertexNumbers);
        app.Pick({96, 96});
        EXPECT_TRUE(Vars().walls.hideVertexNumbers);
        app.Key("Shift+F10");
        EXPECT_EQ(Vars().walls.hideVertexNumbers, hidden);
        for (const TEntityRec& wall : WallEntities()) EXPECT_EQ(NumbersOf(wall), hidden ? 0 : 2);
        // Clears the drawing, so that the second round's walls, picked at the same points, have
        // none of the first round's to join.
        for (TEntityRec wall : WallEntities()) ent_del(wall);
    }
}

// A failure drops the run without Leave.
TEST_F(Walls, ShowTheirNumbersAgainWhenTheRunFails) {
    Vars().walls.hideVertexNumbers = false;
    app.Pick({0, 0}).Pick({96, 0}).Pick({48, -24});
    // Unless the run has hidden the numbers by now, finding them shown at the end would prove
    // nothing.
    ASSERT_TRUE(Vars().walls.hideVertexNumbers);
    bool failing = true;
    const Subscription failure = OnMachine().stateRan.Listen([&failing](Drawing&, StateId) {
        // The exchange lets the listener throw only once, so states that run after the failure are
        // not stopped as well.
        if (std::exchange(failing, false)) throw std::runtime_error("A failure that the test made.");
    });
    EXPECT_ANY_THROW(app.Pick({96, 96}));  // the driver reports the failure
    // Shows that the exception came by way of the listener, and not from something that went wrong
    // before it.
    EXPECT_FALSE(failing);
    EXPECT_FALSE(Vars().walls.hideVertexNumbers);
}

TEST_F(Walls, MeetAtRightAnglesWithoutGapOrOverrun) {
    Wall({{0, 0}, {96, 0}, {96, 96}});  // a corner
    Wall({{48, 0}, {48, -48}});         // a tee under the first
    Wall({{48, 48}, {144, 48}});        // a crossing through the second
    // The tee at x = 48 opens the lower face of the first wall from 45.75 to 50.25, its own width,
    // and leaves the upper face whole. The crossing breaks both faces of both walls, which makes
    // four lines each.
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 45.75,-2.25", "50.25,-2.25 98.25,-2.25",
                                                         "0.00,2.25 93.75,2.25"),
                                    UnorderedElementsAre("93.75,2.25 93.75,45.75", "93.75,50.25 93.75,96.00",
                                                         "98.25,-2.25 98.25,45.75", "98.25,50.25 98.25,96.00"),
                                    UnorderedElementsAre("45.75,-48.00 45.75,-2.25", "50.25,-48.00 50.25,-2.25"),
                                    UnorderedElementsAre("48.00,45.75 93.75,45.75", "48.00,50.25 93.75,50.25",
                                                         "98.25,45.75 144.00,45.75", "98.25,50.25 144.00,50.25")));
}

TEST_F(Walls, MeetAtASkewAngleWithoutGapOrOverrun) {
    Wall({{0, 0}, {192, 0}});
    Wall({{96, 0}, {192, 96}});
    // At 45 degrees half the width measures 2.25 × √2 = 3.18 along the first wall. The second
    // wall's centre line meets the face y = 2.25 at x = 98.25, so the opening runs from 95.07 to
    // 101.43.
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 192.00,-2.25", "0.00,2.25 95.07,2.25",
                                                         "101.43,2.25 192.00,2.25"),
                                    UnorderedElementsAre("95.07,2.25 190.41,97.59", "101.43,2.25 193.59,94.41")));
}

enum class Meeting { Corner, Tee, Crossing };

// One way for two walls to meet at (96, 0). The first wall lies along the x axis; the fields
// describe the second.
struct Junction {
    const char* name;
    Meeting meeting;
    WallJustification justification;
    Inches end;        // of the second wall, which starts at (96, 0), or passes through it when it crosses
    double bulge = 0;  // of the second wall
};

// Serves failure messages and, through PrintToStringParamName, the names of the tests, so each
// name must be unique and made of letters, digits or underscores.
void PrintTo(const Junction& junction, std::ostream* out) { *out << junction.name; }

class WallJunctions : public Walls, public WithParamInterface<Junction> {};

// Whatever lies on the reference lines, the faces of each wall end where those of the other begin or end.
TEST_P(WallJunctions, HaveNoGapAndNoOverrun) {
    const Junction& junction = GetParam();
    DefaultStyle().SetWallSide(static_cast<int>(junction.justification));
    // For a corner the first wall stops at the meeting point; otherwise it runs on to 192, which
    // puts that point in its middle.
    Wall({{0, 0}, {junction.meeting == Meeting::Corner ? 96.0 : 192.0, 0}});
    const Point end = junction.end.InUnits(), middle = Inches{96, 0}.InUnits();
    // A crossing wall starts at the mirror image of its end about the meeting point: an end at
    // (150, 80) gives a start at (42, -80).
    const Point start = junction.meeting == Meeting::Crossing ? middle * 2 - end : middle;
    AddWall(CurrentDrawing(), {.points = {start, end}, .bulges = {junction.bulge}});
    app.Settle();

    const std::vector<TEntityRec> walls = WallEntities();
    ASSERT_THAT(walls, SizeIs(2));
    const std::vector<std::string> ends = EndsNear(walls[0], {96, 0});
    // A corner has an inner and an outer end and a tee the two edges of its opening, whereas a
    // crossing opens both faces and has four.
    EXPECT_THAT(ends, SizeIs(junction.meeting == Meeting::Crossing ? 4 : 2));
    // Both lists are sorted, so they are equal only if the two walls' faces end at the same
    // points; a gap or an overrun would move an end of one of them.
    EXPECT_EQ(ends, EndsNear(walls[1], {96, 0}));

    // At a tee, its top and bottom stop at the face of the wall that runs on, as its plan lines do.
    if (junction.meeting != Meeting::Tee) return;
    const WallShape shape = ShapeOfWall(*WallOf(walls[1]));
    std::set<std::string> planEnds;
    for (const WallPlanLine& line : shape.plan) {
        for (const Point end : {line.line.from, line.line.to}) planEnds.insert(SegmentText({end, end}));
    }
    std::vector<std::string> strays;
    for (const WallFace& outline : shape.outlines) {
        for (const Point corner : outline.corners) {
            // Corners of the outlines carry a height, which is dropped so that they can be looked
            // up among the ends of the flat plan lines.
            const Point flat = AtZ(corner, 0);
            if (!planEnds.contains(SegmentText({flat, flat}))) strays.push_back(SegmentText({flat, flat}));
        }
    }
    EXPECT_THAT(strays, IsEmpty());
}

using enum Meeting;
using enum WallJustification;

// The bulge of the curved crossing is slight because a curve bows away from its chord, and only
// the chord passes through (96, 0). EndsNear looks no further than a foot from there.
const Junction Junctions[] = {
    {"SquareCorner", Corner, Centre, {96, 96}},
    {"SquareCornerOnFirstLine", Corner, FirstLine, {96, 96}},
    {"SquareCornerOnLastLine", Corner, LastLine, {96, 96}},
    {"SkewCorner", Corner, Centre, {40, 96}},
    {"SkewCornerOnFirstLine", Corner, FirstLine, {150, 60}},
    {"SkewCornerOnLastLine", Corner, LastLine, {40, 96}},
    {"CurvedCorner", Corner, Centre, {96, 96}, 0.4},
    {"CurvedCornerOnFirstLine", Corner, FirstLine, {150, 60}, -0.3},
    {"CurvedCornerOnLastLine", Corner, LastLine, {40, 96}, 0.4},
    {"SquareTee", Tee, Centre, {96, 96}},
    {"SquareTeeOnFirstLine", Tee, FirstLine, {96, -96}},
    {"SquareTeeOnLastLine", Tee, LastLine, {96, 96}},
    {"SkewTee", Tee, Centre, {150, 80}},
    {"SkewTeeOnFirstLine", Tee, FirstLine, {40, -80}},
    {"SkewTeeOnLastLine", Tee, LastLine, {150, 80}},
    {"CurvedTee", Tee, Centre, {96, 96}, 0.3},
    {"CurvedTeeOnLastLine", Tee, LastLine, {150, 80}, -0.3},
    {"SquareCrossing", Crossing, Centre, {96, 96}},
    {"SquareCrossingOnFirstLine", Crossing, FirstLine, {96, 96}},
    {"SquareCrossingOnLastLine", Crossing, LastLine, {96, 96}},
    {"SkewCrossing", Crossing, Centre, {150, 80}},
    {"SkewCrossingOnLastLine", Crossing, LastLine, {40, 80}},
    {"CurvedCrossing", Crossing, Centre, {96, 96}, 0.03},
};

INSTANTIATE_TEST_SUITE_P(Walls, WallJunctions, ValuesIn(Junctions), PrintToStringParamName());

TEST_F(Walls, HealTheirNeighboursWhenErased) {
    Wall({{0, 0}, {192, 0}});
    Wall({{96, 0}, {96, -96}});
    // The upper face and the two halves of the opened lower one: the walls did join before the
    // erasure is tried.
    ASSERT_THAT(Plan()[0], SizeIs(3));

    // The pick lies an inch inside the right face of the second wall, at x = 98.25, and far below
    // the first wall.
    app.Press("Erase").Pick({97.25, -48}).Key("Shift+F10");
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 192.00,-2.25", "0.00,2.25 192.00,2.25")));
}

TEST_F(Walls, KeepTheirJoinsThroughUndoRedoAndAReopen) {
    Wall({{0, 0}, {96, 0}, {96, 96}});
    // Held as text, so it can still be compared after the drawing has been closed and opened
    // again.
    const auto joined = Plan();
    ASSERT_THAT(joined, SizeIs(2));

    app.Undo();
    // Without its neighbour the first wall loses the corner: its faces, which ended at 98.25 and
    // 93.75, both end square at 96 again.
    EXPECT_THAT(Plan(), ElementsAre(UnorderedElementsAre("0.00,-2.25 96.00,-2.25", "0.00,2.25 96.00,2.25")));
    app.Redo();
    EXPECT_EQ(Plan(), joined);

    app.Save().Close().Open("plan.qaf");
    EXPECT_EQ(Plan(), joined);
}

class WallRooms : public Walls, public WithParamInterface<WallJustification> {
protected:
    void RoomWall(Inches from, Inches to) {
        // The justification is given to each wall directly, and the default style stays as it was.
        AddWall(CurrentDrawing(), {.points = {from.InUnits(), to.InUnits()}, .justification = GetParam()});
        app.Settle();
    }

    // Walls in any order.
    std::vector<std::vector<std::string>> Room() const {
        std::vector<std::vector<std::string>> plan = Plan();
        // With the walls sorted as well, a wall that undo puts back may stand anywhere among the
        // entities.
        std::ranges::sort(plan);
        return plan;
    }
};

// Round a room of four walls, drawn the same way round; one of them is taken away and put back.
TEST_P(WallRooms, CloseTheirCornersAndOpenThemAgainWhenAWallGoes) {
    const Inches corners[] = {{0, 0}, {144, 0}, {144, 96}, {0, 96}};
    // Three sides leave the corners at (0, 96) and (0, 0) open. This plan is what erasing the
    // fourth wall has to bring back.
    for (int i = 0; i < 3; ++i) RoomWall(corners[i], corners[i + 1]);
    const auto open = Room();
    RoomWall(corners[3], corners[0]);
    const auto closed = Room();

    const std::vector<TEntityRec> walls = WallEntities();
    ASSERT_THAT(walls, SizeIs(4));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Wall i ends at corner i + 1, where the next wall starts. The remainder takes the last
        // wall back to corner 0 and to the first wall.
        const std::vector<std::string> ends = EndsNear(walls[i], corners[(i + 1) % 4]);
        EXPECT_THAT(ends, SizeIs(2));
        EXPECT_EQ(ends, EndsNear(walls[(i + 1) % 4], corners[(i + 1) % 4]));
    }

    // Where the faces lie depends on the justification, so the point to click is taken from a plan
    // line of the wall itself, halfway along and clear of the corners.
    const Segment face = ShapeOfWall(*WallOf(walls[3])).plan.front().line;
    const Point middle = (face.from + face.to) / 2;
    app.Press("Erase").Pick({middle.x / Inch, middle.y / Inch}).Key("Shift+F10");
    EXPECT_EQ(Room(), open);
    app.Undo();
    EXPECT_EQ(Room(), closed);
    app.Save().Close().Open("plan.qaf");
    EXPECT_EQ(Room(), closed);
}

// The values have no names of their own to print, so the names of the tests are made here.
INSTANTIATE_TEST_SUITE_P(Walls, WallRooms, Values(FirstLine, Centre, LastLine), [](const auto& info) {
    return std::string(info.param == FirstLine ? "OnFirstLine" : info.param == Centre ? "Centred" : "OnLastLine");
});

// From the walls menu, through the dialog, over every wall on the searched layers.
TEST_F(Walls, TakeAnotherStyleFromTheReplaceKey) {
    std::string brick = "Brick";
    // The style has to exist before the dialog opens, where it is chosen by its name.
    Styles(CurrentDrawing()).List(EntityKind::Wall).GetOrAddStyle(brick);
    Wall({{0, 0}, {96, 0}});
    Wall({{0, 48}, {96, 48}});

    app.Key("Shift+F3");
    // What to do in the dialog is handed over before the key that opens it is pressed. OK is still
    // disabled at that point, as no new style has been chosen.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled("OK"));
        EXPECT_FALSE(dialog.IsEnabled("Replace the style of"));
        dialog.Set("Make it", "Brick").Ok();
    });
    app.Press("Replace Styles");
    EXPECT_EQ(app.ErrorLine(), "Wall style (any) becomes Brick");
    app.Press("Replace All");
    EXPECT_EQ(app.ErrorLine(), "2 entities were changed.");
    for (const TEntityRec& wall : WallEntities()) EXPECT_EQ(WallOf(wall)->GetStyleName(), "Brick");

    // A single undo takes the change back from both walls.
    app.Undo();
    for (const TEntityRec& wall : WallEntities()) EXPECT_NE(WallOf(wall)->GetStyleName(), "Brick");
}

}  // namespace
}  // namespace zk::test
