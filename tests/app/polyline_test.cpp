/*
 * Draws polylines and splines through the Curves menu as a user would, by buttons, keys and
 * clicks, and compares the vertices that end up in the drawing. Each test starts a tool with
 * Begin, picks points in inches, and mostly reads the newest entity back through LastOutline as
 * short strings. Besides the shapes, the tests cover what happens midway: refused picks, Back Up,
 * Cancel, Undo and leaving with too few points.
 */
#include "display/output/device_mapping.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "engine/machine/machine.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

class Polylines : public Test {
protected:
    // The member app is built before this body runs, so there is a current drawing to change. With
    // ortho off, slanted picks such as (72,24) to (96,48) are taken as they are.
    Polylines() { CurrentDrawing().Vars().input.ortho = false; }

    Driver& Begin(std::string_view tool) { return app.Press("Curves").Press(tool); }

    // In inches, with the bulge behind an arc's start and "hidden" behind a hidden segment's.
    std::vector<std::string> LastOutline() const {
        const double inch = Inches{1, 0}.InUnits().x;
        // Adding 0 turns a negative zero into a plain one: -0.0001 rounds to -0, which would print
        // as "-0" and fail the match.
        const auto rounded = [](double x) { return std::round(x * 1000) / 1000 + 0; };
        std::vector<std::string> vertices;
        for (const TPolyvertRec& v : Vertices(app.Entities().back())) {
            std::ostringstream text;
            text << rounded(v.point.x / inch) << ',' << rounded(v.point.y / inch);
            // The bulge is the tangent of a quarter of the arc's angle, positive when it runs
            // counterclockwise: a quarter circle gives tan 22.5° = 0.414, a half circle 1.
            if (v.segment == SegmentKind::Arc) text << ' ' << rounded(v.bulge);
            vertices.push_back(text.str() + (v.hidden ? " hidden" : ""));
        }
        return vertices;
    }

    Driver app;
};

TEST_F(Polylines, TakeLinesAndAllThreeKindsOfArc) {
    Begin("Polyline").Press("Closed").Pick({0, 0}).Pick({48, 0});
    // (96,0) lies straight ahead of the segment just drawn, so no arc can be tangent there. The
    // refused pick adds no vertex, and the next one carries on from (48,0).
    app.Press("Tangent Arc").Pick({96, 0});
    EXPECT_THAT(app.ErrorLine(), HasSubstr("No arc"));
    app.Pick({72, 24}).Pick({96, 48}).Press("Exit");
    // The end of the arc is picked before a point on it: (144,48) ends the first arc and (120,72)
    // makes it pass above, clockwise, hence the bulge of -1.
    app.Press("3 Point Arc").Pick({144, 48}).Pick({120, 72}).Pick({192, 48}).Pick({168, 24}).Press("Exit");
    app.Press("2 Point Arc").Pick({216, 48}).Press("Clockwise").Pick({216, 48});
    EXPECT_THAT(app.ErrorLine(), HasSubstr("coincide"));
    // The last pick gives only the direction from the centre (216,48). The radius is 24, from
    // (192,48), so the arc ends at (216,72) and not at (216,100).
    app.Pick({216, 100}).Press("Exit").Press("Exit");

    EXPECT_THAT(LastOutline(),
                ElementsAre("0,0", "48,0 0.414", "72,24 -0.414", "96,48 -1", "144,48 1", "192,48 -0.414", "216,72"));
    EXPECT_FALSE(app.Entities()[0].polyline.closed);
}

TEST_F(Polylines, BackUpCancelAndCloseKeepOnlyWhatIsMeant) {
    Begin("Polyline").Pick({9, 9}).Pick({20, 20}).Press("Cancel").Press("Covered");
    // Back Up removes the arc's end (0,48) even though its arc menu has been left, so three
    // vertices remain.
    app.Pick({0, 0}).Pick({48, 0}).Pick({48, 48}).Press("Tangent Arc").Pick({0, 48}).Press("Exit").Press("Back Up");
    app.Key("PgUp").Key("F8").Press("Close");
    EXPECT_THAT(LastOutline(), ElementsAre("0,0", "48,0", "48,48"));
    EXPECT_TRUE(app.Entities()[0].polyline.closed && app.Entities()[0].polyline.surface);

    // The fourth pick repeats the start, and Close does not keep it as a second vertex there.
    app.Pick({0, 0}).Pick({24, 0}).Pick({0, 24}).Pick({0, 0}).Press("Close");
    EXPECT_THAT(LastOutline(), ElementsAre("0,0", "24,0", "0,24"));

    app.Pick({5, 5}).Press("Exit");
    EXPECT_EQ(app.MenuTitle(), "Curves");
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

TEST_F(Polylines, AnUndoInTheMiddleTakesBackTheLastOneAndSparesThis) {
    Begin("Polyline").Press("Rectangle").Pick({0, 0}).Pick({9, 9}).Press("Rectangle");
    // The undo removes the finished rectangle while the two points already picked stay, so (48,48)
    // becomes the third vertex.
    app.Pick({0, 0}).Pick({48, 0}).Undo().Pick({48, 48}).Press("Close");
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_THAT(LastOutline(), ElementsAre("0,0", "48,0", "48,48"));
}

TEST_F(Polylines, SegmentsOfARectangleCanBeHidden) {
    Begin("Polyline").Press("Rectangle").Pick({96, 24}).Pick({24, 72});
    // Whichever opposite corners are picked, here lower right and upper left, the outline starts
    // at the lower left and runs counterclockwise.
    EXPECT_THAT(LastOutline(), ElementsAre("24,24", "96,24", "96,72", "24,72"));

    app.Press("Hide Segments").Pick({96, 50});
    // A hidden segment is marked at its start: (96,50) lies on the side from (96,24) to (96,72).
    EXPECT_THAT(LastOutline(), ElementsAre("24,24", "96,24 hidden", "96,72", "24,72"));
    app.Press("Hide All").Pick({50, 24});
    EXPECT_THAT(LastOutline(), Each(EndsWith("hidden")));
    app.Undo().Press("Show All").Pick({50, 24});
    EXPECT_THAT(LastOutline(), Each(Not(EndsWith("hidden"))));
    EXPECT_THAT(app.Press("Exit").MessageLine(), HasSubstr("corner of the rectangle"));
}

// Undoing the voids of a polyline brings back the polyline and its voids as they were: drawn, and found by a click.
TEST_F(Polylines, UndoingVoidsLeavesTheOuterPolylineDrawnAndClickable) {
    Begin("Polyline").Press("Rectangle").Pick({0, 0}).Pick({48, 48});
    app.Pick({12, 12}).Pick({36, 36});
    app.Press("Voids").Pick({0, 24}).Pick({12, 24}).Key("Shift+F10").Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(1));
    app.Undo();
    ASSERT_THAT(app.Entities(), SizeIs(2));

    // Reads the screen's pixels, since the records alone would not show a polyline that was
    // restored but not redrawn. The points asked for lie on the left sides of the two rectangles.
    const auto shownAt = [](Inches at) {
        const Screen& screen = ScreenOf();
        return screen.Picture().ColourAt(screen.Mapping().PixelAt(at.InUnits()));
    };
    EXPECT_NE(shownAt({0, 24}), ScreenBackground()) << "the outer polyline is drawn";
    EXPECT_NE(shownAt({12, 24}), ScreenBackground()) << "and so is the inner one";
    app.Press("Voids").Pick({0, 24});
    EXPECT_NE(app.ErrorLine(), "There is no polyline or void there. Click closer to one.");
    EXPECT_THAT(app.MessageLine(), HasSubstr("make into voids"));
}

TEST_F(Polylines, TheCurvesKeyDrawsACircleAsOne) {
    Begin("Polyline").Press("Curves").Press("Radius Circle").Pick({48, 48}).Pick({72, 48});
    // One arc cannot be a full circle, as its bulge would be infinite, so the circle of radius 24
    // is two half circles.
    EXPECT_THAT(LastOutline(), ElementsAre("72,48 1", "24,48 1"));
}

TEST_F(Polylines, ABoundaryIsTracedAcrossASmallGap) {
    app.Line({24, 24}, {96, 24}).Line({96, 24.5}, {96, 72}).Line({120, 72}, {0, 72}).Line({24, 96}, {24, 0});
    CurrentDrawing().Vars().curves.polylineInput = 2;
    Begin("Polyline").Pick({200, 200});
    EXPECT_THAT(app.ErrorLine(), HasSubstr("No lines"));
    app.Pick({40, 40});
    // The half-inch gap closes at the corner (96,24), and the ends that overshoot are cut at the
    // crossings. The order is left open because the trace may start at any corner.
    EXPECT_THAT(LastOutline(), UnorderedElementsAre("24,24", "96,24", "96,72", "24,72"));
    EXPECT_GT(pvert_area(Vertices(app.Entities().back())), 0);
}

TEST_F(Polylines, SplinesNeedThreePointsAndEndAtTwenty) {
    Begin("B-Spline").Pick({0, 0}).Pick({9, 9}).Press("Exit");
    app.Pick({0, 0}).Pick({9, 9}).Pick({20, 0}).Press("Cancel");
    EXPECT_THAT(app.Entities(), IsEmpty());

    app.Pick({0, 0}).Pick({24, 24}).Pick({1, 1}).Press("Back Up").Pick({48, 0}).Press("Add").Press("Exit");
    app.Press("Bezier").Press("Dynamic");
    // The twentieth point finishes the curve by itself; the twenty-first pick adds neither a point
    // to it nor another entity.
    for (int i = 0; i < 21; ++i) app.Pick({6.0 * i, 12.0 * (i % 2)});

    const auto curves = app.Entities();
    ASSERT_THAT(curves, SizeIs(2));
    const auto shape = [](const TEntityRec& ent) { return std::tuple(ent.kind, +ent.curve.order, +ent.curve.count); };
    EXPECT_THAT(shape(curves[0]), FieldsAre(EntityKind::BSpline, 3, 3));
    // The third point is (48,0), because Back Up dropped (1,1).
    EXPECT_EQ(curves[0].curve.points[2], (Inches{48, 0}.InUnits()));
    EXPECT_THAT(shape(curves[1]), FieldsAre(EntityKind::Bezier, 4, 20));
}

}  // namespace
}  // namespace zk::test
