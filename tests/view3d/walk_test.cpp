// Walking through a perspective, and turning the view to a plane.
#include "view3d/perspective/walk.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "geometry/angles.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

// The two flags are separate fields that this helper sets as opposites; a test that wants a kept
// target which is also orbited turns orbitTarget on afterwards. The other fields keep their
// defaults.
PerspectiveVars Looking(Point eye, Point target, bool keepTarget) {
    PerspectiveVars perspective;
    perspective.eye = eye;
    perspective.target = target;
    perspective.keepTarget = keepTarget;
    perspective.orbitTarget = !keepTarget;  // the target is kept unless it is orbited
    return perspective;
}

TEST(Walk, ForwardMovesInPlanAndTakesTheTargetAlongUnlessItIsKept) {
    WalkVars walk;
    walk.step = 30;
    // The line of sight drops 20 on its way to the target, yet only its plan direction (0, 1)
    // counts: a step of 30 adds 30 to y for both points, and both heights stay.
    PerspectiveVars free = Looking({0, 0, 60}, {0, 100, 40}, false);
    WalkForward(free, walk, true);
    EXPECT_THAT(free.eye, IsPoint({0, 30, 60}));
    EXPECT_THAT(free.target, IsPoint({0, 130, 40}));
    // False walks the same step backwards, so the eye returns to where it began.
    WalkForward(free, walk, false);
    EXPECT_THAT(free.eye, IsPoint({0, 0, 60}));

    // A step past a kept target turns the view to look back at it.
    PerspectiveVars kept = Looking({0, 0, 60}, {0, 20, 40}, true);
    // The eye goes from y 0 to 30 and so passes the kept target at y 20. The direction from eye to
    // target is then straight down the y axis, which is -HalfPi.
    WalkForward(kept, walk, true);
    EXPECT_THAT(kept.eye, IsPoint({0, 30, 60}));
    EXPECT_THAT(kept.target, IsPoint({0, 20, 40}));
    EXPECT_NEAR(angle(kept.eye, kept.target), -HalfPi, 1e-12);

    // An eye straight above its target has no direction in plan, so there is nothing to step along
    // and the eye must stay where it is.
    PerspectiveVars above = Looking({5, 5, 60}, {5, 5, 0}, false);
    WalkForward(above, walk, true);
    EXPECT_THAT(above.eye, IsPoint({5, 5, 60}));
}

TEST(Walk, FourQuarterTurnsBringTheTargetBack) {
    WalkVars walk;
    walk.turnAngle = HalfPi;
    PerspectiveVars perspective = Looking({10, 10, 0}, {10, 50, 7}, false);
    WalkTurn(perspective, walk, true);
    // Seen from the eye the target lies at (0, 40, 7). A quarter turn to the right makes that (40,
    // 0, 7), and adding the eye gives (50, 10, 7); the height takes no part in the turn.
    EXPECT_THAT(perspective.target, IsPoint({50, 10, 7}));
    for (int turn = 0; turn < 3; ++turn) WalkTurn(perspective, walk, true);
    EXPECT_THAT(perspective.target, IsPoint({10, 50, 7}));
}

TEST(Walk, ShiftsAsideUpAndDownOrOrbitsAKeptTarget) {
    PerspectiveVars perspective = Looking({0, 0, 0}, {0, 100, 0}, false);
    // The third argument is the distance up or down and the fourth the distance aside. The
    // directions are flags, so one call can combine a move aside with one in height.
    WalkShift(perspective, WalkRight, 0, 10);
    EXPECT_THAT(perspective.eye, IsPoint({10, 0, 0}));
    EXPECT_THAT(perspective.target, IsPoint({10, 100, 0}));
    WalkShift(perspective, WalkLeft | WalkUp, 5, 10);
    EXPECT_THAT(perspective.eye, IsPoint({0, 0, 5}));
    EXPECT_THAT(perspective.target, IsPoint({0, 100, 5}));

    perspective = Looking({0, 0, 0}, {0, 100, 0}, true);
    perspective.orbitTarget = true;
    // When orbiting, the distance aside is measured along the arc. The radius is 100, so 100 *
    // HalfPi is a quarter circle about the target at (0, 100), taking the eye from below it in
    // plan to its right at (100, 100).
    WalkShift(perspective, WalkRight, 0, 100 * HalfPi);
    EXPECT_THAT(perspective.eye, IsPoint({100, 100, 0}));
    EXPECT_THAT(perspective.target, IsPoint({0, 100, 0}));
}

TEST(Walk, TiltsTheTargetAboutTheEye) {
    WalkVars walk;
    walk.tiltAngle = Pi / 4;
    PerspectiveVars perspective = Looking({0, 0, 0}, {0, 100, 0}, false);
    WalkTilt(perspective, walk, true);
    // The distance from the eye stays 100 while the target rises by 45 degrees, so y and z both
    // become 100 / sqrt(2), about 70.7.
    EXPECT_THAT(perspective.target, IsPoint({0, 100 / std::sqrt(2.0), 100 / std::sqrt(2.0)}));
}

TEST(WalkThrough, WalksWithTheKeysAndSavesTheViewUnderAName) {
    Driver app;
    const FilePath file = app.PathOf("walk.qaf");
    app.New(file);
    TDrawingVars& vars = CurrentDrawing().Vars();
    vars.perspective = Looking({0, -3200, 1920}, {0, 0, 1920}, false);
    vars.walk.step = 320;
    app.Menu("mViewSetPerspective").Pick({0, -100}).Pick({0, 0});
    ASSERT_EQ(vars.view.projection, ProjectionKind::Perspective);
    PostCommand(tool::WalkThrough);
    app.Settle();
    EXPECT_EQ(app.MenuTitle(), "Walk Through");
    // The eye is read after the view is set up, so that the checks below measure the steps alone
    // and not what the two picks did to it.
    const Point eye = vars.perspective.eye;
    app.Press("Forward");
    EXPECT_THAT(vars.perspective.eye, IsPoint(eye + Point{0, 320, 0}));
    // The 320 units of the step show as 10 inches, which makes 32 units an inch.
    EXPECT_EQ(app.ErrorLine(), "Step: 10\"");
    EXPECT_THAT(CurrentView(CurrentDrawing()).matrices.full, testing::Ne(Matrix{}));
    app.Press("Step Length").Type("20");
    // A foot is 12 * 32 = 384 units, and 20 * 384 = 7680.
    EXPECT_DOUBLE_EQ(vars.walk.step, 7680);  // typed in feet
    // These presses have no check of their own here; they change the eye and target that must
    // survive the saving and reopening below.
    app.Press("Turn Right").Press("Up").Press("Tilt Up");

    app.Press("Options").Press("Keep Target");
    EXPECT_TRUE(vars.perspective.keepTarget);
    // Looking had already turned orbitTarget on, so after the press both flags are on together,
    // the pairing in which a shift orbits the target.
    EXPECT_TRUE(vars.perspective.orbitTarget);
    app.Key("Shift+F10").Press("Add View").Type("Walk 1");
    EXPECT_EQ(app.ErrorLine(), "The view \"Walk 1\" was saved.");
    app.Key("Shift+F10");
    EXPECT_EQ(vars.view.projection, ProjectionKind::Perspective);

    // Copies are needed because vars refers to the drawing that is about to be closed. After Open
    // the values are fetched through CurrentDrawing() again.
    const WalkVars walked = vars.walk;
    const PerspectiveVars looking = vars.perspective;
    app.Save().Close().Open(file);
    EXPECT_EQ(CurrentDrawing().Vars().walk, walked);
    EXPECT_THAT(CurrentDrawing().Vars().perspective.eye, IsPoint(looking.eye));
    EXPECT_THAT(CurrentDrawing().Vars().perspective.target, IsPoint(looking.target));
}

// With Keys Pan off the keys that pan and zoom walk: the arrows forward, back and round, Page Up and Down the eye.
TEST(WalkThrough, TheScrollKeysWalkAPerspectiveUnlessTheyPan) {
    Driver app;
    TDrawingVars& vars = CurrentDrawing().Vars();
    vars.perspective = Looking({0, -3200, 1920}, {0, 0, 1920}, false);
    vars.walk.step = 320;
    vars.walk.shift = 96;
    app.Menu("mViewSetPerspective").Pick({0, -100}).Pick({0, 0});
    ASSERT_EQ(vars.view.projection, ProjectionKind::Perspective);
    ASSERT_FALSE(vars.perspective.keysPan);
    const Point eye = vars.perspective.eye;
    const Point target = vars.perspective.target;

    // The arrows use walk.step and the page keys walk.shift. Each pair must cancel out, so the eye
    // is back at its start before the next pair is tried.
    app.Key("Up");
    EXPECT_THAT(vars.perspective.eye, IsPoint(eye + Point{0, 320, 0}));
    app.Key("Down");
    EXPECT_THAT(vars.perspective.eye, IsPoint(eye));
    app.Key("PgUp");
    EXPECT_THAT(vars.perspective.eye, IsPoint(eye + Point{0, 0, 96}));
    app.Key("PgDown");
    EXPECT_THAT(vars.perspective.eye, IsPoint(eye));
    app.Key("Right");
    // Turning moves only the target: the eye looks along y, so a turn to the right shows as a
    // larger x of the target.
    EXPECT_THAT(vars.perspective.eye, IsPoint(eye));
    EXPECT_GT(vars.perspective.target.x, target.x) << "turned to the right";
    EXPECT_EQ(app.ErrorLine().find("Not available"), std::string::npos) << app.ErrorLine();

    vars.perspective.keysPan = true;
    const double originX = vars.view.originX;
    const PerspectiveVars before = vars.perspective;
    app.Key("Left");
    // The whole structure is compared, so a panning key may change nothing of the perspective,
    // only the origin of the view.
    EXPECT_EQ(vars.perspective, before);
    EXPECT_NE(vars.view.originX, originX) << "the picture pans instead";
}

TEST(PlaneSnap, ShowsAVerticalFaceSquareOnWithItsFirstEdgeLevel) {
    Driver app;
    const Point p1{0, 0, 0}, p2{3200, 0, 0}, p3{0, 0, 1600};
    ASSERT_TRUE(SetPlaneView(CurrentDrawing(), p1, p2, p3));
    const Matrix& seen = CurrentView(CurrentDrawing()).matrices.full;
    const Point a = xform_pnt(p1, seen), b = xform_pnt(p2, seen), c = xform_pnt(p3, seen);
    // Equal depth at all three points means the face lies parallel to the screen, and equal y at
    // the first two means that their edge is level. The lengths 3200 and 1600 must come out
    // unshortened; the absolute values leave open which way the axes run.
    EXPECT_NEAR(a.z, b.z, 1e-9);
    EXPECT_NEAR(a.z, c.z, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(std::abs(b.x - a.x), 3200, 1e-9);
    EXPECT_NEAR(std::abs(c.y - a.y), 1600, 1e-9);

    // This third point lies on the line through the first two, so no plane can be found and the
    // call says so.
    EXPECT_FALSE(SetPlaneView(CurrentDrawing(), p1, p2, {6400, 0, 0}));
}

TEST(PlaneSnap, AsksForThreePointsAndRefusesPointsInLine) {
    Driver app;
    PostCommand(tool::PlaneSnap);
    app.Settle().Pick({0, 0}).Pick({100, 0}).Pick({200, 0});
    EXPECT_EQ(app.ErrorLine(), "The three points lie on one line, so they make no plane. Click the first again.");
    app.Press("Plan");
    EXPECT_EQ(app.ErrorLine(), "The plan is shown again.");
    EXPECT_EQ(CurrentDrawing().Vars().view.projection, ProjectionKind::Plan);
}

// Three typed points of a vertical face, in feet from the origin: the face is seen square on.
TEST(PlaneSnap, TakesTypedPointsInSpace) {
    Driver app;
    CurrentDrawing().Vars().input.style3d = InputStyle3d::AbsoluteCartesian;
    PostCommand(tool::PlaneSnap);
    app.Settle();
    // Naming std::array for the first point gives the list its element type, since the braces of
    // the other two have none to deduce. Space comes before each point, then x, y and z in turn.
    for (const auto& [x, y, z] : {std::array{"0", "0", "0"}, {"10", "0", "0"}, {"0", "0", "5"}})
        app.Key("Space").Type(x).Type(y).Type(z);
    EXPECT_EQ(app.ErrorLine(), "Turned 0.00 degrees in plan, tilted 90.00 about x and 0.00 about y.");
    const Matrix& seen = CurrentView(CurrentDrawing()).matrices.full;
    // The same corners in drawing units, at 384 a foot: 10 feet are 3840 and 5 feet are 1920.
    const Point a = xform_pnt({0, 0, 0}, seen), b = xform_pnt({3840, 0, 0}, seen), c = xform_pnt({0, 0, 1920}, seen);
    EXPECT_NEAR(a.z, c.z, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(std::abs(c.y - a.y), 1920, 1e-9);  // 5 feet
}

}  // namespace
}  // namespace zk::test
