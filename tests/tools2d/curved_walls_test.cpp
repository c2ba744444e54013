// Walls drawn with the arc and circle tools: concentric arcs for walls of lines, bent wall objects for the others.
#include <functional>
#include <variant>

#include "arch/lines/curved_walls.h"
#include "arch/lines/messages.h"
#include "arch/register.h"
#include "arch/support/wall_command_test.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/polyline/arc_options.h"
#include "engine/prompts/ask_key.h"
#include "geometry/angles.h"
#include "kernel/journal/journal.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/pipe.h"
#include "support/geometry_matchers.h"
#include "tools2d/curves/messages.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Foot = 384;
constexpr Point Hub{500, 384};
// These points lie on the circle of radius Foot about the hub. Beyond and Within, at twice and
// half that radius, serve as clicks outside and inside it.
constexpr Point East = Hub + Point{Foot, 0}, West = Hub - Point{Foot, 0}, North = Hub + Point{0, Foot};
constexpr Point Beyond = Hub + Point{0, 2 * Foot}, Within = Hub + Point{0, Foot / 2};

struct Radii {
    const char* name;
    WallKind kind;
    WallJustify justify;
    WallArcIs drawn;
    bool outside;
    std::vector<double> radii;  // first face, second face, then the inner lines
};

// GoogleTest finds this by the type of its argument. PrintToStringParamName makes the test names
// from it, so each name must be unique and hold only letters, digits or underscores.
void PrintTo(const Radii& radii, std::ostream* out) { *out << radii.name; }

class WallArcRadiiTest : public TestWithParam<Radii> {};

// Two- and three-line walls are 144 wide; four-line ones have leaves of 256 and 128 about a cavity of 32.
TEST_P(WallArcRadiiTest, LayTheLinesAboutTheDrawnArc) {
    const Radii& c = GetParam();
    WallVars walls;
    walls.kind = c.kind;
    walls.justify = c.justify;
    std::vector<double> radii;
    // Every case draws its arc at a radius of 1000, so an expected radius shows directly how far
    // its line lies from the drawn arc.
    for (const WallArc& arc : WallArcRadii(walls, 1000, c.drawn, c.outside)) radii.push_back(arc.radius);
    EXPECT_THAT(radii, Pointwise(DoubleNear(1e-9), c.radii));
}

using enum WallKind;
// Justification and WallArcIs both have a Centre. The short name stands for the justification, and
// the other is written out in the table.
constexpr auto Centre = WallJustify::Centre, CavityCentre = WallJustify::CavityCentre;
constexpr auto Outside = WallJustify::Outside, Inside = WallJustify::Inside;
constexpr auto Face = WallArcIs::Face;

// Centred walls take half the width each way: 1000 + 72 and 1000 - 72. From a face, the full 144
// goes to the side given by the flag. In the four-line cases the first inner line is 256 from one
// face and the second 128 from the other. With the cavity on the arc, its lines fall at 1000 + 16
// and 1000 - 16, and the flag decides which leaf is outermost.
const Radii RadiiCases[] = {
    {"TwoLinesCentred", TwoLine, Centre, WallArcIs::Centre, true, {1072, 928}},
    {"TwoLinesFromTheFaceOutside", TwoLine, Outside, Face, true, {1144, 1000}},
    {"TwoLinesFromTheFaceInside", TwoLine, Outside, Face, false, {1000, 856}},
    {"ThreeLinesCentred", ThreeLine, Centre, WallArcIs::Centre, false, {1072, 928, 1000}},
    {"ThreeLinesFromTheFace", ThreeLine, Inside, Face, false, {1000, 856, 928}},
    // 416 in all: centred on the arc, or with the middle of the cavity on it
    {"FourLinesCentred", FourLine, Centre, WallArcIs::Centre, true, {1208, 792, 1048, 1080}},
    {"FourLinesByTheCavityOutside", FourLine, CavityCentre, WallArcIs::Centre, true, {1144, 728, 984, 1016}},
    {"FourLinesByTheCavityInside", FourLine, CavityCentre, WallArcIs::Centre, false, {1272, 856, 1016, 984}},
    {"FourLinesFromTheOuterFace", FourLine, Outside, Face, true, {1416, 1000, 1256, 1288}},
    {"FourLinesFromTheInnerFace", FourLine, Outside, Face, false, {1000, 584, 744, 712}},
};

INSTANTIATE_TEST_SUITE_P(CurvedWalls, WallArcRadiiTest, ValuesIn(RadiiCases), PrintToStringParamName());

class CurvedWalls : public WallCommandTest {
protected:
    // The settings give wall objects that join and have no caps. The closing F1 starts the curves
    // command, so each test begins inside it and changes settings while it is already running.
    CurvedWalls() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        Vars().walls.mode = DrawingMode::Walls;
        Vars().objects.joinWalls = true;
        Vars().objects.capWalls = false;
        Run([this] {
            // The lambda runs when F1 is pressed and not when the menu is built, so it hands over
            // the options of the fixture as they are then.
            return AskKey(Menu().Act(Key::F1, lbl::Curves, [this] { return Next::Start(StateId::Curves, options); }));
        });
        Press(Key::F1);
    }

    // The upper half of the circle about the hub, through east, north and west.
    void HalfCircle() {
        // F2 takes the two ends and then a point that the arc passes through. North as the third
        // point selects the upper half.
        Press(Key::F2);
        Pick(East);
        Pick(West);
        Pick(North);
    }

    // Either wording counts as the question, so that the cases need not say which one belongs to
    // their kind of wall.
    bool SideIsAsked() const {
        return GetMsgLineText() == msg::ClickSideOfWall.text || GetMsgLineText() == msg::ClickSideOfFirstLine.text;
    }

    std::vector<TEntityRec> OfKind(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == kind) found.push_back(ent);
        }
        return found;
    }

    ArcOptions options;
};

struct SideQuestion {
    const char* name;
    std::function<void(TDrawingVars&)> set;
    bool asked;
};

void PrintTo(const SideQuestion& question, std::ostream* out) { *out << question.name; }

class CurvedWallSide : public CurvedWalls, public WithParamInterface<SideQuestion> {};

// As for a straight wall, the side is asked only where it decides where a line falls or how it looks; unasked, the
// wall is the one that a click inside the arc draws.
TEST_P(CurvedWallSide, IsAskedOnlyWhereItChangesTheWall) {
    // The settings are changed before F2 and the picks, so the question is decided with them in
    // force.
    GetParam().set(Vars());
    Press(Key::F2);
    // The prompt is kept before the first pick, to compare with the one shown when the arc is
    // finished.
    const std::string firstPrompt = GetMsgLineText();
    Pick(East);
    Pick(West);
    Pick(North);
    EXPECT_EQ(SideIsAsked(), GetParam().asked) << GetMsgLineText();
    if (GetParam().asked) Pick(Within);

    if (Vars().walls.objects) {
        const std::vector<TEntityRec> walls = OfKind(EntityKind::Wall);
        ASSERT_THAT(walls, SizeIs(1));
        // The side is 1 whether it came from the click inside or was never asked for.
        EXPECT_EQ(WallOf(walls[0])->Record().side, 1);
    } else {
        const std::vector<TEntityRec> arcs = OfKind(EntityKind::Arc);
        ASSERT_THAT(arcs, Not(IsEmpty()));
        if (!GetParam().asked) {
            // Walls drawn unasked are centred, so the first face lies half of the 144 outside the
            // arc, at 384 + 72.
            EXPECT_DOUBLE_EQ(arcs[0].arc.radius, Foot + 72);
        }
    }
    // The tool goes on with the next arc.
    EXPECT_EQ(GetMsgLineText(), firstPrompt);
}

// The settings are functions because some cases change the wall style and not the drawing
// variables. Those use static members of WallCommandTest, since no fixture exists yet when the
// table is built.
const SideQuestion SideCases[] = {
    {"ObjectsCentredAndAlike", [](TDrawingVars&) {}, false},
    {"ObjectsWithFacesOfTwoLooks", [](TDrawingVars&) { WallCommandTest::GiveFacesTwoLooks(); }, true},
    {"ObjectsOnTheirFirstLine",
     [](TDrawingVars&) {
         WallCommandTest::CurrentWallStyle().SetWallSide(static_cast<int>(WallJustification::FirstLine));
     },
     true},
    {"LinesCentred", [](TDrawingVars& vars) { vars.walls.objects = false; }, false},
    {"ThreeLinesCentred",
     [](TDrawingVars& vars) {
         vars.walls.objects = false;
         vars.walls.kind = WallKind::ThreeLine;
     },
     false},
    {"FourLinesCentred",
     [](TDrawingVars& vars) {
         vars.walls.objects = false;
         vars.walls.kind = WallKind::FourLine;
         // The leaves are made equal and the three parts add up to 144. The side of a four-line
         // wall is asked for all the same.
         vars.walls.outerLeaf = vars.walls.innerLeaf = vars.walls.cavity = 48;
     },
     true},
    {"LinesCentredWithAnExteriorFace",
     [](TDrawingVars& vars) {
         vars.walls.objects = false;
         vars.walls.side.on = true;
     },
     true},
    {"LinesFromTheirFace",
     [](TDrawingVars& vars) {
         vars.walls.objects = false;
         vars.walls.justify = WallJustify::Outside;
     },
     true},
};

// The name generator reads the field directly, while PrintTo supplies the text shown when a case
// fails.
INSTANTIATE_TEST_SUITE_P(CurvedWalls, CurvedWallSide, ValuesIn(SideCases),
                         [](const TestParamInfo<SideQuestion>& info) { return std::string(info.param.name); });

TEST_F(CurvedWalls, OfLinesLieOnTheSideThatIsClicked) {
    Vars().walls.objects = false;
    Vars().walls.kind = WallKind::TwoLine;
    Vars().walls.justify = WallJustify::Outside;
    HalfCircle();
    EXPECT_EQ(GetMsgLineText(), msg::ClickSideOfWall.text);
    // The three points settle the arc, but nothing is drawn until the side is known.
    EXPECT_THAT(AllEntities(), IsEmpty());
    Pick(Within);

    const std::vector<TEntityRec> arcs = OfKind(EntityKind::Arc);
    ASSERT_THAT(arcs, SizeIs(2));
    EXPECT_DOUBLE_EQ(arcs[0].arc.radius, Foot);
    // The click inside places the second face a full wall width nearer the hub, at 384 - 144 =
    // 240.
    EXPECT_DOUBLE_EQ(arcs[1].arc.radius, Foot - 144);
    for (const TEntityRec& arc : arcs) {
        EXPECT_EQ(arc.tag, TwoLineWallTag);
        EXPECT_THAT(AtZ(arc.arc.centre, 0), IsPoint(Hub));
    }
    EXPECT_TRUE(arcs[1].groupEnd);

    // One Undo removes both arcs, so the wall counts as a single step.
    GetUndoBuf().Undo();
    EXPECT_THAT(AllEntities(), IsEmpty());
}

TEST_F(CurvedWalls, OfThreeLinesHaveTheCentreLineInItsOwnStyle) {
    Vars().walls.objects = false;
    Vars().walls.kind = WallKind::ThreeLine;
    Vars().walls.justify = WallJustify::Centre;
    Vars().walls.centreLine.colour = 4;
    // A centred wall of three lines has no side to ask for, so the arcs are there right after the
    // third pick.
    HalfCircle();
    const std::vector<TEntityRec> arcs = OfKind(EntityKind::Arc);
    ASSERT_THAT(arcs, SizeIs(3));
    // The inner line is added after the two faces, which is why the centre line is the third arc.
    // It lies on the drawn radius and is the one with the special colour.
    EXPECT_DOUBLE_EQ(arcs[2].arc.radius, Foot);
    EXPECT_EQ(arcs[2].colour, 4);
    EXPECT_EQ(arcs[2].tag, ThreeLineWallTag);
    EXPECT_NE(arcs[0].colour, 4);
}

TEST_F(CurvedWalls, AreNotDrawnWhenTheSideIsNotGiven) {
    Vars().walls.objects = false;
    Vars().walls.justify = WallJustify::Outside;
    HalfCircle();
    // Shift+F10 at the side question drops the arc that has already been picked.
    Press(Key::ShiftF10);
    EXPECT_THAT(AllEntities(), IsEmpty());
}

TEST_F(CurvedWalls, AsObjectsFollowTheArc) {
    Vars().walls.objects = true;
    GiveFacesTwoLooks();
    Press(Key::F1);  // centre, start, end: a quarter turn
    Pick(Hub);
    Pick(East);
    // This third point gives a direction only. It is 5 from the hub, yet the wall ends at the full
    // radius, at North.
    Pick(Hub + Point{0, 5});
    // Faces of two looks make the side matter, so this fourth pick answers the question.
    Pick(Within);

    const std::vector<TEntityRec> walls = OfKind(EntityKind::Wall);
    ASSERT_THAT(walls, SizeIs(1));
    const TZDRKPointList& points = WallOf(walls[0])->Points();
    ASSERT_EQ(points.Count(), 2);
    EXPECT_THAT(points.GetPoint(0), IsPoint(East));
    EXPECT_THAT(points.GetPoint(1), IsPoint(North));
    // A bulge is the tangent of a quarter of the sweep: a quarter turn gives tan(Pi / 8), about
    // 0.414.
    EXPECT_NEAR(points.GetPointData(0).bulge, std::tan(Pi / 8), 1e-9);
    EXPECT_EQ(WallOf(walls[0])->Record().side, 1);
}

// A curved wall is drawn with chords, whose meeting points mean nothing to the user: it is marked at its two ends only.
TEST_F(CurvedWalls, AsObjectsAreMarkedAtTheirEndsAlone) {
    Vars().walls.objects = true;
    HalfCircle();
    const std::vector<TEntityRec> walls = OfKind(EntityKind::Wall);
    ASSERT_THAT(walls, SizeIs(1));
    std::vector<Point> marks;
    DrawPipe pipe;
    WalkGeometry({.owner = walls[0], .pipe = pipe, .in3d = false}, [&](TEntityRec& ent, const TWalkContext&) {
        if (ent.kind == EntityKind::Marker) marks.push_back(AtZ(ent.marker.position, 0));
    });
    // The match is exact in number, so a mark at a meeting point of two chords would fail here.
    EXPECT_THAT(marks, UnorderedElementsAre(IsPoint(East), IsPoint(West)));
}

TEST_F(CurvedWalls, AsObjectsMakeTwoHalvesOfACircle) {
    Vars().walls.objects = true;
    GiveFacesTwoLooks();
    Press(Key::ShiftF1);
    Pick(Hub);
    Pick(North);
    // The click outside the circle gives side 0 below, where the clicks inside in the other tests
    // give 1.
    Pick(Beyond);

    const std::vector<TEntityRec> walls = OfKind(EntityKind::Wall);
    ASSERT_THAT(walls, SizeIs(2));
    for (const TEntityRec& ent : walls) {
        const TZDRKPointList& points = WallOf(ent)->Points();
        ASSERT_EQ(points.Count(), 2);
        // A half turn has the bulge tan(Pi / 4) = 1. A full turn would start and end at the same
        // point and have no finite bulge, so it cannot be one segment.
        EXPECT_DOUBLE_EQ(points.GetPointData(0).bulge, 1);
        EXPECT_EQ(WallOf(ent)->Record().side, 0);
    }
    // The halves begin at opposite ends, so the second starts where the first one stops and
    // together they close the circle.
    EXPECT_THAT(WallOf(walls[0])->Points().GetPoint(0), IsPoint(East));
    EXPECT_THAT(WallOf(walls[1])->Points().GetPoint(0), IsPoint(West));
}

}  // namespace
}  // namespace zk::test
