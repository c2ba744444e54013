// Fillets, chamfers and two-line trims, worked as a user works them.
#include <variant>

#include "arch/register.h"
#include "arch/support/wall_command_test.h"
#include "base/text/lines.h"
#include "display/picking/messages.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "geometry/angles.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "support/geometry_matchers.h"
#include "tools2d/corners/messages.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

using Input = std::variant<Point, const char*, Key>;
using Inputs = std::vector<Input>;

// Each test draws its entities directly into the drawing and then works a command through the
// menu. The function keys have two meanings: at the menu they start a command, and inside a
// command they change its settings.
class Corners : public WallCommandTest {
protected:
    Corners() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        // The expected coordinates below are worked out from this radius of 10, so changing it
        // moves the tangent points in most of the fillet tests.
        Vars().cleanup.filletRadius = 10;
        Vars().cleanup.firstChamfer = Vars().cleanup.secondChamfer = 20;
        Run([] {
            return AskKey(Menu()
                              .Start(Key::F1, lbl::Fillet, StateId::Fillet)
                              .Start(Key::F2, lbl::Chamfer, StateId::Chamfer)
                              .Start(Key::F3, lbl::TwoLineTrim, StateId::TwoLineTrim));
        });
    }

public:
    // A variant holds one alternative at a time, so exactly one of the three branches runs for
    // each input. Points are picked, text is entered and keys are pressed, in the order of the
    // list.
    void Give(const Inputs& inputs) {
        for (const Input& input : inputs) {
            if (const auto* point = std::get_if<Point>(&input)) Pick(*point);
            if (const auto* text = std::get_if<const char*>(&input)) Enter(*text);
            if (const auto* key = std::get_if<Key>(&input)) Press(*key);
        }
    }

    // This and AddArc are public because the table in the two-line trim test calls them through a
    // Corners&, which protected access would not allow even from a derived test.
    lgl_addr AddLine(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        // EXPECT_TRUE is used because ASSERT_TRUE needs a function that returns void.
        EXPECT_TRUE(ent_add(line));
        return line.addr;
    }

    lgl_addr AddArc(Point centre, double radius, double start, double end) {
        // The comparison is exact: only 0 and TwoPi themselves give a circle, and any other pair
        // gives an arc, even one that spans a full turn.
        TEntityRec arc = InitEntity(start == 0 && end == TwoPi ? EntityKind::Circle : EntityKind::Arc);
        arc.arc = {centre, radius, start, end, 0, 0};
        EXPECT_TRUE(ent_add(arc));
        return arc.addr;
    }

    lgl_addr AddWall(std::vector<Point> points) {
        TZKWalls wall(ObjectOrigin{*drawing, EntityKind::Wall});
        for (const Point p : points) wall.AddVertex(p, {});
        TEntityRec ent = DbInitEntity(*drawing, EntityKind::Wall, wall);
        EXPECT_TRUE(ent_add(ent));
        return ent.addr;
    }

    // The entity is read anew by its address, so a test sees what the command stored and not the
    // record it added earlier.
    TEntityRec At(lgl_addr address) const { return GetEntityOrFail(address); }

    // Leaves the command and the drawing's journal at a stop, so that the next answer is one step.
    void Leave() {
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
};

// The order of the ends counts: a line stored from its far end to its near one does not match, so
// the tests also check that trimming keeps a line's direction.
MATCHER_P2(IsLineFromTo, from, to, "") {
    return arg.kind == EntityKind::Line && samepnt2(arg.line.from, from, 1e-6) && samepnt2(arg.line.to, to, 1e-6);
}

TEST_F(Corners, FilletOfTwoLinesAddsTheArcAndTrimsBothToItInOneStep) {
    // The lines would meet at (100, 0). A radius of 10 touches them at (90, 0) and (100, 10), so
    // the first is shortened by 10 while the second already begins at its tangent point.
    const lgl_addr across = AddLine({0, 0}, {100, 0}), up = AddLine({100, 10}, {100, 100});
    // The stop separates drawing the two lines from the fillet, so that the Undo below takes back
    // the fillet and leaves the lines.
    GetUndoBuf().ForceStopPoint();
    Give({Key::F1, Point{50, 0}, Point{100, 50}});

    EXPECT_THAT(At(across), IsLineFromTo(Point{0, 0}, Point{90, 0}));
    EXPECT_THAT(At(up), IsLineFromTo(Point{100, 10}, Point{100, 100}));
    const std::vector<TEntityRec> all = AllEntities();
    ASSERT_THAT(all, SizeIs(3));
    EXPECT_EQ(all[2].kind, EntityKind::Arc);
    EXPECT_THAT(AtZ(all[2].arc.centre, 0), IsPoint({90, 10}));
    // After a finished fillet the command asks for the first line again, ready for another corner.
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickFirstToFillet));

    GetUndoBuf().Undo();
    EXPECT_THAT(AllEntities(), SizeIs(2));
    EXPECT_THAT(At(across), IsLineFromTo(Point{0, 0}, Point{100, 0}));
}

TEST_F(Corners, FilletSwitchesAndRadius) {
    const lgl_addr across = AddLine({0, 0}, {100, 0}), up = AddLine({100, 10}, {100, 100});

    // Without trimming only the arc is added.
    Give({Key::F1, Key::F2});
    EXPECT_FALSE(Vars().cleanup.trimCorners);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::TrimCornersOff));
    Give({Point{50, 0}, Point{100, 50}});
    EXPECT_THAT(At(across), IsLineFromTo(Point{0, 0}, Point{100, 0}));
    EXPECT_THAT(AllEntities(), SizeIs(3));

    // A radius of 0 with trimming makes a sharp corner and no arc.
    Give({Key::F2, Key::F1, "0", Point{50, 0}, Point{100, 50}});
    EXPECT_EQ(Vars().cleanup.filletRadius, 0);
    EXPECT_THAT(At(across), IsLineFromTo(Point{0, 0}, Point{100, 0}));
    EXPECT_THAT(At(up), IsLineFromTo(Point{100, 0}, Point{100, 100}));
    EXPECT_THAT(AllEntities(), SizeIs(3));
}

// The first pick is kept and only the second is asked for again, unlike the chamfer, which goes
// back to the first pick.
TEST_F(Corners, FilletOfOneLineTwiceAsksForTheSecondAgain) {
    const lgl_addr line = AddLine({0, 0}, {100, 0});
    Give({Key::F1, Point{20, 0}, Point{60, 0}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::SameEntityTwice));
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickSecondToFillet));
    EXPECT_THAT(At(line), IsLineFromTo(Point{0, 0}, Point{100, 0}));
}

TEST_F(Corners, FilletOfALineAndAnArc) {
    // Crossing: both are trimmed to the fillet, which lies on the picked parts.
    const lgl_addr line = AddLine({-200, 0}, {200, 0});
    const lgl_addr arc = AddArc({0, 0}, 100, radians(10), radians(170));
    // The second pick lies on the arc at 120 degrees, about (-50, 87), so both picks are left of
    // the centre and the fillet belongs at the left crossing.
    Give({Key::F1, Point{-150, 0}, Point{sincos(100, radians(120))}});
    const std::vector<TEntityRec> all = AllEntities();
    ASSERT_THAT(all, SizeIs(3));
    const TEntityRec& fillet = all[2];
    EXPECT_NEAR(std::abs(fillet.arc.centre.y), 10, 1e-6);
    // The fillet lies outside the arc, so the centres are 100 + 10 apart. With its centre 10 off
    // the line, it lies sqrt(110 * 110 - 10 * 10), about 109.5, along the line from the arc's
    // centre.
    EXPECT_NEAR(distance2(AtZ(fillet.arc.centre, 0), {}), 110, 1e-6);
    EXPECT_NEAR(At(line).line.to.x, fillet.arc.centre.x, 1e-6);
    EXPECT_NEAR(At(line).line.from.x, -200, 1e-6);
    // Two circles that touch do so on the line through their centres, so the arc's new end has the
    // direction of the fillet's centre.
    EXPECT_NEAR(At(arc).arc.endAngle, WrapAngle(angle({}, fillet.arc.centre)), 1e-9);  // it ends where they touch
    Leave();

    // With trimming off, the line and the arc keep their old ends.
    Vars().cleanup.trimCorners = false;
    // The second pair lies 300 higher, so that its picks do not meet the entities of the first.
    const lgl_addr line2 = AddLine({-200, 300}, {200, 300});
    const lgl_addr arc2 = AddArc({0, 300}, 100, radians(10), radians(170));
    Give({Key::F1, Point{-150, 300}, Point{sincos(100, radians(120)) + Point{0, 300}}});
    EXPECT_THAT(At(line2), IsLineFromTo(Point{-200, 300}, Point{200, 300}));
    EXPECT_NEAR(At(arc2).arc.startAngle, radians(10), 1e-9);
    // Three entities are left from the first part, and the new line, arc and fillet make six.
    EXPECT_THAT(AllEntities(), SizeIs(6));
}

// The geometry is that of the crossing arc above, but the round entity is closed. No arc is added
// and neither entity is cut.
TEST_F(Corners, FilletOfALineCrossingACircleLeavesBothAsTheyWere) {
    const lgl_addr line = AddLine({-200, 0}, {200, 0});
    const lgl_addr circle = AddArc({0, 0}, 100, 0, TwoPi);
    Give({Key::F1, Point{-150, 0}, Point{0, 100}});
    EXPECT_THAT(At(line), IsLineFromTo(Point{-200, 0}, Point{200, 0}));
    EXPECT_EQ(At(circle).kind, EntityKind::Circle);
    EXPECT_THAT(AllEntities(), SizeIs(2));
}

TEST_F(Corners, FilletOfALineAndAnArcApartAndOfTwoCircles) {
    AddLine({0, 0}, {100, 0});
    // The circle's lowest point is (50, 10), which leaves a gap of 10 above the line, so the two
    // never meet.
    AddArc({50, 20}, 10, 0, TwoPi);
    Give({Key::F1, Point{10, 0}, Point{50, 10}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NoCorner));  // and still a fillet from outside
    ASSERT_THAT(AllEntities(), SizeIs(3));
    // The fillet's centre is 10 above the line and 10 + 10 from the circle's centre, hence
    // sqrt(400 - 100) to one side. Of the two places, at about 32.7 and 67.3, the expected one is
    // nearer the pick on the line.
    EXPECT_THAT(AtZ(AllEntities()[2].arc.centre, 0), IsPoint({50 - std::sqrt(300), 10}));
    Leave();

    AddArc({0, 300}, 5, 0, TwoPi);
    // The circles overlap in a lens 5 + 5 - 8 = 2 wide, which a circle of radius 1 would fill
    // exactly. That is already refused, so the count is the earlier 3 plus these 2.
    AddArc({8, 300}, 5, 0, TwoPi);
    Vars().cleanup.filletRadius = 1;
    Give({Key::F1, Point{5, 301}, Point{3, 299}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::FilletTooWide));
    EXPECT_THAT(AllEntities(), SizeIs(5));
}

TEST_F(Corners, ChamferCutsTheCornerAtTheTwoDistances) {
    const lgl_addr across = AddLine({0, 0}, {100, 0}), up = AddLine({100, 10}, {100, 100});
    // The second distance is offered as the first.
    Give({Key::F2, Key::F1, "30", Key::ShiftF10, Point{50, 0}, Point{100, 50}});
    EXPECT_EQ(Vars().cleanup.secondChamfer, Vars().cleanup.firstChamfer);
    // The distance is read back from the settings, so the checks do not depend on how the typed
    // text is turned into a length.
    const double d = Vars().cleanup.firstChamfer;
    EXPECT_THAT(At(across), IsLineFromTo(Point{0, 0}, Point{100 - d, 0}));
    EXPECT_THAT(At(up), IsLineFromTo(Point{100, d}, Point{100, 100}));
    ASSERT_THAT(AllEntities(), SizeIs(3));
    EXPECT_THAT(AllEntities()[2], IsLineFromTo(Point{100 - d, 0}, Point{100, d}));

    Leave();
    // Two distances of 0 make a sharp corner: both lines are extended to (100, 300) and no chamfer
    // line is added, so 3 + 2 entities remain.
    Vars().cleanup.firstChamfer = Vars().cleanup.secondChamfer = 0;
    const lgl_addr a = AddLine({0, 300}, {50, 300}), b = AddLine({100, 310}, {100, 400});
    Give({Key::F2, Point{20, 300}, Point{100, 350}});
    EXPECT_THAT(At(a), IsLineFromTo(Point{0, 300}, Point{100, 300}));
    EXPECT_THAT(At(b), IsLineFromTo(Point{100, 300}, Point{100, 400}));
    EXPECT_THAT(AllEntities(), SizeIs(5));

    // A line and a wall, and one line twice: back to the first pick.
    AddWall({{0, 600}, {300, 600}});
    // No command key is needed, since the chamfer is still running. After the refusal the next
    // pair can begin at once.
    Give({Point{20, 300}, Point{150, 600}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::ChamferLineWithWall));
    Give({Point{20, 300}, Point{30, 300}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::SameEntityTwice));
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickFirstToChamfer));
}

TEST_F(Corners, TwoLineTrimKeepsThePickedParts) {
    // The checks index the entities in the order in which draw adds them, so a new case must add
    // its two entities in the order its check expects.
    const struct {
        const char* name;
        std::function<void(Corners&)> draw;
        Point pick1, pick2;
        std::function<void(const std::vector<TEntityRec>&)> check;
    } cases[] = {
        {"two lines",
         [](Corners& t) {
             t.AddLine({0, 0}, {50, 0}), t.AddLine({100, 10}, {100, 100});
         },
         {20, 0},
         {100, 60},
         [](const std::vector<TEntityRec>& all) {
             // The first line is extended from 50 to 100 and the second down from 10 to 0, so both
             // end at the crossing.
             EXPECT_THAT(all[0], IsLineFromTo(Point{0, 0}, Point{100, 0}));
             EXPECT_THAT(all[1], IsLineFromTo(Point{100, 0}, Point{100, 100}));
         }},
        {"a line and an arc",
         [](Corners& t) {
             t.AddLine({-200, 0}, {200, 0}), t.AddArc({0, 0}, 100, 0.1, 3);
         },
         {150, 0},
         sincos(100, 1),
         [](const std::vector<TEntityRec>& all) {
             // The pick at x = 150 keeps the part of the line right of the crossing at x = 100;
             // the arc's start is extended from 0.1 back to 0.
             EXPECT_THAT(all[0], IsLineFromTo(Point{100, 0}, Point{200, 0}));
             EXPECT_NEAR(all[1].arc.startAngle, 0, 1e-9);
             EXPECT_NEAR(all[1].arc.endAngle, 3, 1e-9);
         }},
        {"a circle and a line",
         [](Corners& t) {
             t.AddArc({0, 0}, 100, 0, TwoPi), t.AddLine({-200, 0}, {200, 0});
         },
         {0, 100},
         {150, 0},
         [](const std::vector<TEntityRec>& all) {
             // The line cuts the circle at 0 and Pi. The pick at the top keeps the upper half,
             // which turns the circle into an arc.
             EXPECT_EQ(all[0].kind, EntityKind::Arc);
             EXPECT_NEAR(all[0].arc.startAngle, 0, 1e-9);
             EXPECT_NEAR(all[0].arc.endAngle, Pi, 1e-9);
             EXPECT_THAT(all[1], IsLineFromTo(Point{100, 0}, Point{200, 0}));
         }},
        {"a line tangent to a circle",
         [](Corners& t) {
             t.AddLine({0, 100}, {-200, 100}), t.AddArc({0, 0}, 100, 0, TwoPi);
         },
         {-150, 100},
         {0, -100},
         [](const std::vector<TEntityRec>& all) {
             EXPECT_THAT(all[0], IsLineFromTo(Point{0, 100}, Point{-200, 100}));
             // One point of contact cannot divide a circle into two parts, so it stays whole.
             EXPECT_EQ(all[1].kind, EntityKind::Circle);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (TEntityRec& ent : AllEntities()) ent_del(ent);
        c.draw(*this);
        // The two Shift+F10 lead back to the menu, where the next case's F3 starts the command
        // again.
        Give({Key::F3, c.pick1, c.pick2, Key::ShiftF10, Key::ShiftF10});
        const auto all = AllEntities();
        // This must stop the test on a wrong count, because the checks index the list without
        // looking at its size.
        ASSERT_THAT(all, SizeIs(2));
        c.check(all);
    }
}

TEST_F(Corners, TwoLineTrimOfParallelLinesSaysSo) {
    AddLine({0, 0}, {100, 0});
    AddLine({0, 50}, {100, 50});
    Give({Key::F3, Point{10, 0}, Point{10, 50}});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NoCorner));
    EXPECT_THAT(AllEntities()[0], IsLineFromTo(Point{0, 0}, Point{100, 0}));
}

TEST_F(Corners, TwoLineTrimOfWallsMovesTheFreeEndsOfEndSegments) {
    const lgl_addr first = AddWall({{0, 0}, {200, 0}, {200, 200}});
    const lgl_addr second = AddWall({{400, 100}, {300, 100}});
    // The picked segments would cross at (200, 100). On each the end nearer that crossing moves
    // there: the first wall is shortened from (200, 200), although the pick lies beyond the
    // crossing, and the second is extended from (300, 100).
    Give({Key::F3, Point{200, 150}, Point{350, 100}});
    EXPECT_THAT(PointsOfWall(At(first)), ElementsAre(IsPoint({0, 0}), IsPoint({200, 0}), IsPoint({200, 100})));
    EXPECT_THAT(PointsOfWall(At(second)), ElementsAre(IsPoint({400, 100}), IsPoint({200, 100})));

    // A middle segment is refused without a word.
    const lgl_addr third = AddWall({{0, 400}, {100, 400}, {100, 500}, {200, 500}});
    // The pick at (100, 450) lies on the segment between the second and third corners, which has
    // no free end to move.
    Give({Point{100, 450}, Point{350, 100}});
    EXPECT_THAT(PointsOfWall(At(third)), SizeIs(4));
    EXPECT_THAT(PointsOfWall(At(second)), ElementsAre(IsPoint({400, 100}), IsPoint({200, 100})));
}

TEST_F(Corners, LockedLayersAndLinkedWallLinesAreRefused) {
    TEntityRec linked = InitEntity(EntityKind::Line);
    linked.line = {{0, 300}, {100, 300}};
    ASSERT_TRUE(ent_add(linked));
    // The link is set by an update once the line has been added.
    linked.group.kind = GroupWords::LinkedWall;
    ASSERT_TRUE(ent_update(linked));
    const lgl_addr line = AddLine({0, 0}, {100, 0});
    AddLine({100, 10}, {100, 100});
    for (const Key command : {Key::F1, Key::F2, Key::F3}) {
        Give({command, Point{50, 300}});
        EXPECT_EQ(GetErrLineText(), GetMsgText(msg::LinkedWallLine));
        // Each command has to be left before the next key. Otherwise F2 would reach the running
        // fillet as its trimming switch.
        Leave();
    }
    // The layer is locked only after the linked line has been tried, so that each refusal is seen
    // for its own reason.
    DbLockLayer(*drawing, Vars().layers.current);
    for (const Key command : {Key::F1, Key::F2, Key::F3}) {
        Give({command, Point{50, 0}});
        EXPECT_EQ(GetErrLineText(), GetMsgText(msg::CornerOnLockedLayer));
        Leave();
    }
    EXPECT_THAT(At(line), IsLineFromTo(Point{0, 0}, Point{100, 0}));
    EXPECT_THAT(AllEntities(), SizeIs(3));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Whichever way each wall was drawn, the fillet meets both at its tangent points, and the wall along it runs the way
// the first does, so that its faces lie on the first's sides.
TEST_F(Corners, FilletOfWallsDrawnEitherWayRound) {
    // The walls' extensions meet at (300, 0), so a radius of 10 gives tangent points at (290, 0)
    // and (300, 10).
    const struct {
        bool firstReversed, secondReversed;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstReversed) + std::to_string(c.secondReversed));
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        std::vector<Point> a{{0, 0}, {200, 0}}, b{{300, 100}, {300, 300}};
        if (c.firstReversed) std::ranges::reverse(a);
        if (c.secondReversed) std::ranges::reverse(b);
        const lgl_addr first = AddWall(a), second = AddWall(b);
        Give({Key::F1, Point{100, 0}, Point{300, 200}});
        // The end is looked for anywhere in the list, since a reversed wall holds the same points
        // in the opposite order.
        const auto keeps = [](std::vector<Point> points, Point end) {
            return std::ranges::any_of(points, [end](Point p) { return samepnt2(p, end, 1e-6); });
        };
        EXPECT_TRUE(keeps(PointsOfWall(At(first)), {290, 0}));
        EXPECT_TRUE(keeps(PointsOfWall(At(first)), {0, 0}));
        EXPECT_TRUE(keeps(PointsOfWall(At(second)), {300, 10}));
        EXPECT_TRUE(keeps(PointsOfWall(At(second)), {300, 300}));
        std::vector<std::vector<Point>> arcs;
        for (const TEntityRec& ent : AllEntities())
            if (ent.addr != first && ent.addr != second && ent.kind == EntityKind::Wall)
                arcs.push_back(PointsOfWall(ent));
        // The fillet between two walls is itself one wall, recognised here as the only one that
        // was not drawn.
        ASSERT_EQ(arcs.size(), 1U);
        // A first wall drawn towards the corner is continued by the fillet from (290, 0). Drawn
        // away from it, the fillet must lead into the wall and so begins at (300, 10). The
        // direction of the second wall makes no difference.
        const Point from = c.firstReversed ? Point{300, 10} : Point{290, 0};
        EXPECT_TRUE(samepnt2(arcs[0].front(), from, 1e-6));
        Leave();
    }
}

}  // namespace
}  // namespace zk::test
