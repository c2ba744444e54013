// Setting a perspective, as the user works it.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "geometry/angles.h"
#include "kernel/model/views/current_view.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/projection_slots.h"
#include "view3d/perspective/perspective.h"

namespace zk::test {
namespace {

PerspectiveVars& Perspective() { return CurrentDrawing().Vars().perspective; }

TEST(Perspective, FromAnEyeAndATargetAtTheirHeightsSurvivesASave) {
    Driver app;
    const FilePath file = app.PathOf("view.qaf");
    app.New(file);
    // With the target not kept, the command needs two clicks, first the eye and then the target.
    // The two options are set as an opposite pair, as the option keys leave them.
    Perspective().keepTarget = false;
    Perspective().orbitTarget = true;
    app.Menu("mViewSetPerspective");
    EXPECT_EQ(app.MenuTitle(), "Perspective");
    app.Press("Eye Height").Type("5'6");
    app.Press("Target Height").Type("3");
    app.Pick({0, -400}).Pick({0, 0});
    EXPECT_EQ(CurrentDrawing().Vars().view.projection, ProjectionKind::Perspective);
    // Stored lengths are 32 to the inch, while picks are given in inches: -400 * 32 = -12800. The
    // height 5'6 is 66 inches, so 66 * 32 = 2112.
    EXPECT_EQ(Perspective().eye, (Point{0, -12800, 2112}));
    // A bare number is read as feet: 3 is 36 inches, and 36 * 32 = 1152.
    EXPECT_EQ(Perspective().target, (Point{0, 0, 1152}));
    EXPECT_FALSE(GetViewKindFlag(CurrentDrawing().Vars().views, ProjectionKind::Perspective));

    app.Save().Close().Open(file);
    EXPECT_EQ(CurrentDrawing().Vars().view.projection, ProjectionKind::Perspective);
    // Perspective() fetches the reopened drawing's variables here, so these values come from the
    // file.
    EXPECT_EQ(Perspective().eye, (Point{0, -12800, 2112}));
    EXPECT_EQ(Perspective().target, (Point{0, 0, 1152}));
}

TEST(Perspective, WithTheTargetKeptOneClickSetsIt) {
    Driver app;
    // The target is stored beforehand, so the single click below can only be the eye. This test
    // leaves keepTarget at its starting value and depends on that being on.
    Perspective().target = {0, 0, 0};
    app.Menu("mViewSetPerspective").Pick({100, 0});
    EXPECT_EQ(CurrentDrawing().Vars().view.projection, ProjectionKind::Perspective);
    EXPECT_EQ(Perspective().eye.x, 3200);
    // Again, from what is stored, with new heights.
    app.Menu("mViewSetPerspective").Press("Eye Height").Type("10").Press("Same Again");
    // No point is picked the second time. The plan position stays at 3200, 0 and only the height
    // changes: 10 feet * 12 * 32 = 3840.
    EXPECT_EQ(Perspective().eye, (Point{3200, 0, 3840}));
}

TEST(Perspective, RefusesAnEyeOnTheTarget) {
    Driver app;
    Perspective().target = {0, 0, 0};
    // Only the plan distance counts, so a click straight above or below the target is refused too.
    // The menu stays open for another try.
    app.Menu("mViewSetPerspective").Pick({0, 0});
    EXPECT_EQ(app.ErrorLine(), "The eye and the point looked at must lie apart in plan. Click another point.");
    EXPECT_EQ(app.MenuTitle(), "Perspective");
    // Leaving before any perspective was set shows the plan.
    app.Key("Shift+F10");
    EXPECT_EQ(CurrentDrawing().Vars().view.projection, ProjectionKind::Plan);
}

TEST(Perspective, SetsTheViewingAngleByTypeOrByNameAndTheConeLength) {
    Driver app;
    app.Menu("mViewSetPerspective");
    app.Press("Viewing Angle").Type("90");
    EXPECT_DOUBLE_EQ(Perspective().coneAngle, HalfPi);
    // Confirmations appear on the error line as well, with the angle written in degrees and
    // minutes.
    EXPECT_EQ(app.ErrorLine(), "The viewing angle is now 90-0'.");
    app.Press("Viewing Angle").Type("180");
    // 180 is refused and the earlier 90 degrees stays in force.
    EXPECT_DOUBLE_EQ(Perspective().coneAngle, HalfPi);

    app.Press("Named Angles").Press("Wide");
    EXPECT_DOUBLE_EQ(Perspective().coneAngle, radians(84));
    EXPECT_EQ(app.ErrorLine(), "Chosen: Wide. The viewing angle is now 84-0'.");

    app.Press("Cone Length").Type("-10");
    // rfind with position 0 tests for a prefix, so the length that follows a negative entry is
    // left unchecked.
    EXPECT_EQ(app.ErrorLine().rfind("The lines of the field of view are now this long: ", 0), 0u);

    app.Press("By View Angle");
    // The key is a toggle and the mode starts on, so the first press turns it off and the second
    // restores it.
    EXPECT_FALSE(Perspective().byConeAngle);
    EXPECT_EQ(app.ErrorLine(), "A new perspective shows the target at the distance of the eye.");
    EXPECT_EQ(app.Caption(9), "");  // the angle needs the angle mode
    app.Press("By View Angle");
    EXPECT_EQ(app.ErrorLine(), "A new perspective fills the view with the viewing angle.");
}

// In the byte, 2 stands for KeepTarget, 4 for OrbitTarget and 1 for KeysPan. The first two are
// tied so that at least one is on, while KeysPan flips alone, as in 2 to 3 and back.
TEST(ViewOptions, SwitchAsTheirBytePairsThem) {
    struct Case {
        int before;
        ViewOption option;
        int after;
    };
    const Case cases[] = {
        {2, ViewOption::KeepTarget, 4},                                    // A on, B off: A goes off and B on
        {4, ViewOption::OrbitTarget, 2},                                   // A off, B on: A comes on and B goes off
        {6, ViewOption::KeepTarget, 4},  {6, ViewOption::OrbitTarget, 2},  // with neither left, A reads on
        {2, ViewOption::KeysPan, 3},     {3, ViewOption::KeysPan, 2},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh variables, so no option carries over from the one before.
        PerspectiveVars perspective;
        SetPerspectiveOptionByte(perspective, c.before);
        ToggleViewOption(perspective, c.option);
        // The label shows the starting byte only. Several cases share 2 or 6, so the expected
        // value is needed to tell which one failed.
        EXPECT_EQ(PerspectiveOptionByte(perspective), c.after) << c.before;
    }
    PerspectiveVars zero;
    SetPerspectiveOptionByte(zero, 0);
    // A byte with neither 2 nor 4 set still reads as KeepTarget on.
    EXPECT_TRUE(zero.keepTarget);
}

TEST(Perspective, TheOptionKeysSwitchTheStoredOptions) {
    Driver app;
    // Both options are set by hand, so the test does not hang on their defaults. This is the 2 to
    // 4 case of the table above, worked through the menu.
    Perspective().keepTarget = true;
    Perspective().orbitTarget = false;
    app.Menu("mViewSetPerspective").Press("Keep Target");
    EXPECT_FALSE(Perspective().keepTarget);
    EXPECT_TRUE(Perspective().orbitTarget);
    app.Press("Keys Pan");
    EXPECT_TRUE(Perspective().keysPan);
}

}  // namespace
}  // namespace zk::test
