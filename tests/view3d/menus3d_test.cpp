// The 3D menus and the 3D settings, as the user works them.
#include <gmock/gmock.h>

#include "base/settings/preferences.h"
#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

TEST(Menus3d, TheEditPageAndTheBuildPageLeadToEachOther) {
    Driver app;
    app.Key("Shift+F8");
    EXPECT_EQ(app.MenuTitle(), "3D Edit");
    EXPECT_EQ(app.MessageLine(), "Choose a 3D command. The view is a plan, so it works in plan.");
    app.Press("3D Build");
    EXPECT_EQ(app.MenuTitle(), "3D Build");
    EXPECT_EQ(app.Caption(1), "3D Line");
    // The same key that leaves a command leads from the build page back to the edit page.
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "3D Edit");
    app.Press("Leave");
    EXPECT_NE(app.MenuTitle(), "3D Edit");
}

TEST(Menus3d, EditInTwoOrThreeDimensionsAsTheSettingsSay) {
    Driver app;
    // With this off, Move on the 3D page opens the plain "Move" menu.
    Prefs().editForceTo3D = false;
    app.Key("Shift+F8").Press("Move");
    EXPECT_EQ(app.MenuTitle(), "Move");
    // The move comes back to the edit page.
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "3D Edit");
    // Put back by hand, as the preference does not belong to the drawing. The checks above are
    // EXPECTs, which let the test run on to this line even when they fail.
    Prefs().editForceTo3D = true;
}

TEST(UnbuiltStates, AMenuItemOfOneSaysWhatIsNotThereAndLeavesTheDrawingAsItWas) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    app.Menu("mDropMesh");
    EXPECT_EQ(app.ErrorLine(), "Not available in this version: Dropping a mesh");
    EXPECT_EQ(app.Entities().size(), 1u);
    // A second line can still be drawn, so the refused command left nothing behind that blocks the
    // next one.
    app.Line({0, 12}, {120, 12});
    EXPECT_EQ(app.Entities().size(), 2u);
}

TEST(Settings3d, SwitchesAndValuesAsTheKeysSayAndKeepThem) {
    Driver app;
    const FilePath file = app.PathOf("settings.qaf");
    app.New(file);
    // A reference, so each check below sees what the keys have just changed. It belongs to this
    // drawing, and the reopened one is asked for its own.
    TDrawingVars& vars = CurrentDrawing().Vars();
    app.Key("Shift+F8").Press("3D Settings");
    EXPECT_EQ(app.MessageLine(), "Choose a 3D setting to switch or change.");
    // Kept so that the check is for a switch from whatever the setting was. The switches below
    // expect fixed values and so rely on how a new drawing starts.
    const bool curves = vars.display.curvePoints;
    app.Press("Curve Points");
    EXPECT_EQ(vars.display.curvePoints, !curves);
    app.Press("Show Corners");
    EXPECT_TRUE(vars.display.slabPoints);
    EXPECT_EQ(app.ErrorLine(), "Slabs show their vertices.");
    // Values out of range are brought to the nearest limit, not refused: 2 is raised to
    // minDivisions, and 99 below is cut to 36.
    app.Press("Facets Round").Type("2");
    EXPECT_EQ(vars.model.divisions, vars.model.minDivisions);
    app.Press("Facets Across").Type("99");
    EXPECT_EQ(vars.model.secondDivisions, 36);
    app.Press("Top Height").Type("9");
    // The height is stored in drawing units, 384 for each one typed: 9 becomes 3456.
    EXPECT_EQ(vars.z.height, 9 * 384);
    app.Press("Layer Search");
    EXPECT_FALSE(vars.selection.allLayers);
    EXPECT_EQ(app.ErrorLine(), "Searches go through the current layer only.");

    // Two presses back out of the settings and then the edit page before the drawing is saved.
    app.Key("Shift+F10").Key("Shift+F10").Save().Close().Open(file);
    const TDrawingVars& reopened = CurrentDrawing().Vars();
    EXPECT_TRUE(reopened.display.slabPoints);
    EXPECT_EQ(reopened.model.secondDivisions, 36);
    EXPECT_EQ(reopened.z.height, 9 * 384);
}

}  // namespace
}  // namespace zk::test
