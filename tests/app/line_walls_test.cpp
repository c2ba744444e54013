// Walls drawn as plain lines: their corners, closed runs and ends, kept through undo.
#include <fmt/format.h>

#include "arch/lines/messages.h"
#include "arch/linewalls/messages.h"
#include "arch/openings/messages.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "driver/plan_text.h"
#include "geometry/plan/distance.h"
#include "kernel/journal/journal.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Drawing units to an inch, for values kept in the drawing's variables and records. Picked points
// and the texts of lines are in inches.
constexpr double Inch = 32;

// A drawing set up for walls made of plain lines. Wall kind, justification and thickness stay at
// the drawing's defaults unless a test sets them: two lines, 4.5" apart and centred on the picked
// points, hence the 2.25 on either side in the expected texts.
class LineWalls : public Test {
protected:
    // The variables are set before Escape, since the mode reads them as it starts. With objects
    // off the walls become line entities, and open ends add no lines of their own, so a straight
    // run of one segment is exactly two lines.
    LineWalls() {
        TDrawingVars& vars = Vars();
        vars.input.ortho = false;
        vars.walls.mode = DrawingMode::Walls;
        vars.walls.objects = false;
        vars.walls.ends = WallEnds::Open;
        app.Key("Escape");  // so that the drawing mode starts afresh
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    // The lines of the drawing that carry a tag, with the tag.
    std::vector<std::string> Lines(std::uint8_t tag) const {
        std::vector<std::string> lines;
        for (const TEntityRec& ent : app.Entities()) {
            // The tag tells the wall kinds apart, and jambs and end caps carry the tag of their
            // wall, so they are counted too. The tests compare without regard to order.
            if (ent.kind == EntityKind::Line && ent.tag == tag)
                lines.push_back(SegmentText({ent.line.from, ent.line.to}));
        }
        return lines;
    }

    // Picks the points of one run and ends it, so that the next pick starts a new run instead of
    // adding a segment to this one.
    Driver& Run(std::initializer_list<Inches> points) {
        for (const Inches& p : points) app.Pick(p);
        return app.Key("Shift+F10");
    }

    Driver app;
};

TEST_F(LineWalls, JoinTheirCornersAndUndoOneSegmentAtATime) {
    // A left turn at (96, 0): the inner faces are cut back to 96 - 2.25 = 93.75 and the outer ones
    // run on to 96 + 2.25 = 98.25.
    Run({{0, 0}, {96, 0}, {96, 96}});
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("0.00,-2.25 98.25,-2.25", "0.00,2.25 93.75,2.25",
                                                            "93.75,2.25 93.75,96.00", "98.25,-2.25 98.25,96.00"));
    EXPECT_THAT(GetUndoBuf().GetUndoItem().caption, HasSubstr(GetMsg(msg::LineWallStep)));
    app.Undo();
    // Undoing the second segment also takes back the corner: both faces of the first end square at
    // 96 again.
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("0.00,-2.25 96.00,-2.25", "0.00,2.25 96.00,2.25"));
}

// A segment undone in the middle of a run takes the run's end back with it, and the next corner is joined with the
// segment before; with every segment undone, the next one starts again from the run's first point.
TEST_F(LineWalls, RunOnFromTheEndOfTheLastSegmentThatUndoLeft) {
    // The new segment goes down instead of up, so the corner is mirrored: now the lower face is
    // the short one, 93.75, and the upper one reaches 98.25.
    app.Pick({0, 0}).Pick({96, 0}).Pick({96, 96}).Undo().Pick({96, -96}).Key("Shift+F10");
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("0.00,-2.25 93.75,-2.25", "0.00,2.25 98.25,2.25",
                                                            "93.75,-96.00 93.75,-2.25", "98.25,-96.00 98.25,2.25"));

    app.Undo().Undo();
    ASSERT_THAT(Lines(TwoLineWallTag), IsEmpty());
    // The only segment is undone, so the pick at (0, 96) draws from (0, 0), the run's first point,
    // and not from (96, 0).
    app.Pick({0, 0}).Pick({96, 0}).Undo().Pick({0, 96}).Key("Shift+F10");
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("-2.25,0.00 -2.25,96.00", "2.25,0.00 2.25,96.00"));
}

TEST_F(LineWalls, CloseARunThatComesBackToItsStart) {
    // Four segments with two faces give eight lines: an outer square from -2.25 to 98.25 and an
    // inner one from 2.25 to 93.75, with the start joined like any other corner.
    Run({{0, 0}, {96, 0}, {96, 96}, {0, 96}, {0, 0}});
    EXPECT_THAT(Lines(TwoLineWallTag),
                UnorderedElementsAre("-2.25,-2.25 98.25,-2.25", "2.25,2.25 93.75,2.25", "93.75,2.25 93.75,93.75",
                                     "98.25,-2.25 98.25,98.25", "2.25,93.75 93.75,93.75", "-2.25,98.25 98.25,98.25",
                                     "-2.25,-2.25 -2.25,98.25", "2.25,2.25 2.25,93.75"));
}

TEST_F(LineWalls, MergeALastSegmentThatRunsOnInLineWithTheFirst) {
    // The run starts halfway along the lower side, so its last segment, 0 to 48, meets the first,
    // 48 to 96, in a straight line. Unmerged, five segments would leave ten lines; merged, the
    // lower faces run from corner to corner.
    Run({{48, 0}, {96, 0}, {96, 96}, {0, 96}, {0, 0}, {48, 0}});
    EXPECT_THAT(Lines(TwoLineWallTag), SizeIs(8));
    EXPECT_THAT(Lines(TwoLineWallTag), IsSupersetOf({"-2.25,-2.25 98.25,-2.25", "2.25,2.25 93.75,2.25"}));
}

TEST_F(LineWalls, LieOnThePickedSideWhenJustifiedToAFace) {
    Vars().walls.justify = WallJustify::Outside;
    // The third pick is no corner; it shows the side on which the wall lies. The picked line
    // becomes one face, and the other lies the full 4.5" above it.
    app.Pick({0, 0}).Pick({96, 0}).Pick({48, 24}).Key("Shift+F10");
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("0.00,0.00 96.00,0.00", "0.00,4.50 96.00,4.50"));
}

TEST_F(LineWalls, OfThreeAndFourLinesJoinEveryLineAtACorner) {
    Vars().walls.kind = WallKind::ThreeLine;
    // The middle line follows the picked points themselves and so turns at exactly (96, 0).
    Run({{0, 0}, {96, 0}, {96, 96}});
    EXPECT_THAT(Lines(ThreeLineWallTag),
                UnorderedElementsAre("0.00,-2.25 98.25,-2.25", "0.00,2.25 93.75,2.25", "93.75,2.25 93.75,96.00",
                                     "98.25,-2.25 98.25,96.00", "0.00,0.00 96.00,0.00", "96.00,0.00 96.00,96.00"));

    Vars().walls.kind = WallKind::FourLine;
    Vars().walls.outerLeaf = 4 * Inch, Vars().walls.innerLeaf = 2 * Inch, Vars().walls.cavity = 2 * Inch;
    // The pick at (48, 250) shows the side of the inner leaf, and the run goes on to (96, 296).
    // The wall is 4 + 2 + 2 = 8" thick and centred on y = 200: lines at 196, 200, 202 and 204.
    // Each turns the corner at its own offset, for example 204 at x = 92 and 196 at x = 100.
    app.Pick({0, 200}).Pick({96, 200}).Pick({48, 250}).Pick({96, 296}).Key("Shift+F10");
    EXPECT_THAT(
        Lines(FourLineWallTag),
        UnorderedElementsAre("0.00,204.00 92.00,204.00", "0.00,202.00 94.00,202.00", "0.00,200.00 96.00,200.00",
                             "0.00,196.00 100.00,196.00", "92.00,204.00 92.00,296.00", "94.00,202.00 94.00,296.00",
                             "96.00,200.00 96.00,296.00", "100.00,196.00 100.00,296.00"));
}

TEST_F(LineWalls, CapTheirEndsOrOpenIntoAWallOfTheSameKind) {
    Vars().walls.ends = WallEnds::Cap;
    Run({{0, 0}, {96, 0}});
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::RunEndsCapped));
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("0.00,-2.25 96.00,-2.25", "0.00,2.25 96.00,2.25",
                                                            "0.00,-2.25 0.00,2.25", "96.00,-2.25 96.00,2.25"));

    // Takes back the capped run entirely, so that only the walls drawn with Join are compared
    // below.
    app.Undo().Undo();
    Vars().walls.ends = WallEnds::Join;
    Run({{0, 0}, {96, 0}});
    // The run ends on the upper face of the first wall, which is opened by the new wall's
    // thickness, 48 - 2.25 = 45.75 to 48 + 2.25 = 50.25. The lower face stays whole, and no end is
    // capped.
    Run({{48, 48}, {48, 2.25}});
    EXPECT_THAT(Lines(TwoLineWallTag),
                UnorderedElementsAre("0.00,-2.25 96.00,-2.25", "0.00,2.25 45.75,2.25", "50.25,2.25 96.00,2.25",
                                     "45.75,2.25 45.75,48.00", "50.25,2.25 50.25,48.00"));
    // Undoing the join closes the opening: the upper face is one line again and not two pieces.
    app.Undo();
    EXPECT_THAT(Lines(TwoLineWallTag), Contains("0.00,2.25 96.00,2.25"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(LineWalls, AreCutBetweenTwoPointsWithJambsAndTheCutUndoesAsOneStep) {
    Run({{0, 0}, {96, 0}});
    // The second pick lies 0.25" off the face and still counts; only its place along the wall
    // matters, so both faces are cut square at 40 and 56. Two faces become four pieces, and two
    // jambs close them.
    app.Menu("mCutWall").Pick({40, 2.25}).Pick({56, 2}).Key("Escape");
    EXPECT_THAT(Lines(TwoLineWallTag),
                UnorderedElementsAre("0.00,-2.25 40.00,-2.25", "56.00,-2.25 96.00,-2.25", "0.00,2.25 40.00,2.25",
                                     "56.00,2.25 96.00,2.25", "40.00,-2.25 40.00,2.25", "56.00,-2.25 56.00,2.25"));
    app.Undo();
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("0.00,-2.25 96.00,-2.25", "0.00,2.25 96.00,2.25"));
}

TEST_F(LineWalls, AreNotCutWhereNoWallLiesAcrossBothPoints) {
    Run({{0, 0}, {96, 0}});
    // The second point lies past the wall's end at 96, so the command refuses and leaves both
    // faces uncut.
    app.Menu("mCutWall").Pick({40, 2.25}).Pick({120, 2.25});
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::NoWallThere));
    EXPECT_THAT(Lines(TwoLineWallTag), SizeIs(2));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(LineWalls, TakeWindowsWithJambsSillsAndGlassAsOneStep) {
    Run({{0, 0}, {96, 0}});
    // The third pick shows a side of the wall: the sill above, on that side, stands 1" out (2.25 +
    // 1 = 3.25), the one below 2" (-2.25 - 2 = -4.25).
    app.Menu("mZKWindow").Pick({40, 2.25}).Pick({56, 2.25}).Pick({48, 12}).Key("Escape");
    // The cut is widened by the 2" jambs: faces, jambs, two panes 0.5" apart, sills 1" and 2" out from the faces.
    EXPECT_THAT(Lines(TwoLineWallTag),
                IsSupersetOf({"0.00,2.25 38.00,2.25", "58.00,2.25 96.00,2.25", "0.00,-2.25 38.00,-2.25",
                              "58.00,-2.25 96.00,-2.25", "40.00,0.25 56.00,0.25", "40.00,-0.25 56.00,-0.25",
                              "38.00,3.25 58.00,3.25", "38.00,-4.25 58.00,-4.25"}));
    app.Undo();
    // Counts entities of every tag, so glass or sills left behind by the undo would show as well.
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(LineWalls, TakeADoorWithItsSwingAsOneStep) {
    // Without jambs the cut is not widened as it is for the window: the faces stop at exactly 40
    // and 72.
    Vars().openings.jambs = false;
    Run({{0, 0}, {96, 0}});
    // The last two picks lie above the wall and nearer to 40 than to 72, so the door is hinged at
    // 40 and swings upwards.
    app.Menu("mDoor").Pick({40, 2.25}).Pick({72, 2.25}).Pick({50, 30}).Pick({50, 10}).Key("Escape");
    std::vector<TEntityRec> door;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.tag == 4) door.push_back(ent);
    }
    // A leaf 1.75" thick hinged at the near face, and its quarter-circle swing.
    ASSERT_THAT(door, SizeIs(5));
    EXPECT_EQ(door[0].kind, EntityKind::Arc);
    // The opening is 72 - 40 = 32" wide, and so is the leaf: it reaches from the face at 2.25 to
    // 34.25, and the arc has the same radius.
    EXPECT_NEAR(door[0].arc.radius, 32 * Inch, 1e-9);
    EXPECT_EQ(SegmentText({door[1].line.from, door[1].line.to}), "40.00,2.25 40.00,34.25");
    EXPECT_THAT(Lines(TwoLineWallTag), IsSupersetOf({"0.00,2.25 40.00,2.25", "72.00,2.25 96.00,2.25",
                                                     "40.00,-2.25 40.00,2.25", "72.00,-2.25 72.00,2.25"}));
    app.Undo();
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(LineWalls, AskBeforeCuttingWhereTheFirstPointLiesFarFromTheWall) {
    Run({{0, 0}, {96, 0}});
    // The first point is 20 - 2.25 = 17.75" from the nearest face. The question comes once both
    // points are given.
    app.Menu("mCutWall").Pick({40, 20}).Pick({56, 2});
    EXPECT_EQ(app.MessageLine(), GetMsg(msg::CutFarFromWall));
    app.Press("No");
    EXPECT_THAT(Lines(TwoLineWallTag), SizeIs(2));

    // After No the command is still running and takes both points anew. Yes then makes the usual
    // cut: four face pieces and two jambs.
    app.Pick({40, 20}).Pick({56, 2}).Press("Yes").Key("Escape");
    EXPECT_THAT(Lines(TwoLineWallTag), SizeIs(6));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(LineWalls, OnlyTrimTheirFacesWhenTheyEndOnAWallOfAnotherKind) {
    Vars().walls.kind = WallKind::ThreeLine;
    Run({{0, 0}, {96, 0}});
    Vars().walls.kind = WallKind::TwoLine;
    Vars().walls.ends = WallEnds::Join;
    // The end stops at y = 3, short of the face at 2.25; the new faces are drawn on to meet it,
    // while the three-line wall keeps its lines whole.
    Run({{48, 48}, {48, 3}});
    EXPECT_THAT(Lines(ThreeLineWallTag),
                UnorderedElementsAre("0.00,-2.25 96.00,-2.25", "0.00,2.25 96.00,2.25", "0.00,0.00 96.00,0.00"));
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("45.75,2.25 45.75,48.00", "50.25,2.25 50.25,48.00"));

    // Joining the same end again leaves no line without length behind.
    app.Undo();
    // This time the run ends exactly on the face, where there is nothing left to lengthen or trim.
    Run({{48, 48}, {48, 2.25}});
    for (const TEntityRec& ent : app.Entities()) EXPECT_GT(distance2(ent.line.from, ent.line.to), 0);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(LineWalls, HaveTheGapOfACutClosedByTheFenceTrim) {
    Run({{0, 0}, {96, 0}});
    app.Menu("mCutWall").Pick({40, 2.25}).Pick({56, 2});
    // The fence, from (36, -6) to (60, 6), encloses the gap with both jambs. The jambs go, and
    // each face becomes a single line again, not two that touch.
    app.Key("Shift+F8").Pick({36, -6}).Pick({60, 6}).Key("Escape");
    EXPECT_THAT(Lines(TwoLineWallTag), UnorderedElementsAre("0.00,-2.25 96.00,-2.25", "0.00,2.25 96.00,2.25"));
}

}  // namespace
}  // namespace zk::test
