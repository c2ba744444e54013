/*
 * Checks the values that drawing variables start with, and how the ini changes them. Each test
 * holds a FreshProfile while it uses the ini, then compares the variables that were filled in.
 */
#include "kernel/vars/start_values.h"

#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "kernel/vars/drawing_vars.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

TEST(StartValues, CentreTheOriginAtTheTenthScaleOrTheLastOfAShortList) {
    const test::FreshProfile profile;
    const struct {
        // The index counts from 1: with 18 scales, index 10 is entries[9], whose zoom is 1 / 10.
        // With 4 it is entries[3], 1 / 4, and an empty list gives index 0 and zoom 0.0625.
        int scales, index;
        double zoom;
    } cases[] = {{18, 10, 0.1}, {4, 4, 0.25}, {0, 0, 0.0625}};
    for (const auto& [scales, index, zoom] : cases) {
        TDrawingVars vars;
        vars.lists.scales.count = scales;
        for (int i = 0; i < scales; ++i) vars.lists.scales.entries[i].zoom = 1.0 / (i + 1);
        SetStartValues(vars, {800, 600});

        EXPECT_EQ(vars.view.scaleIndex, index);
        EXPECT_EQ(vars.view.zoom, zoom);
        // The origin is minus half the 800 by 600 window divided by the zoom, so at 0.1 it is
        // (-4000, -3000).
        EXPECT_EQ(vars.views.quick[9], (QuickView{-400 / zoom, -300 / zoom, index, "View 10"}));
        EXPECT_EQ(vars.lists.scales.count, scales);
    }
}

TEST(StartValues, ReplaceEarlierSettingsAndFollowTheIni) {
    const test::FreshProfile profile;
    Write_Ini_Integer("General", "Autosave Interval", 7);
    Write_Ini_String("SymbolBrowser", "SymbolFolder", "Furniture");
    TDrawingVars vars;
    vars.style.colour = 9;
    SetStartValues(vars, {}, 1234);

    EXPECT_EQ(vars.style.colour, 1);
    EXPECT_EQ(vars.project.autosaveMinutes, 7);
    EXPECT_EQ(vars.browser.folder, "Furniture");
    // Set names are padded with spaces to eight characters.
    EXPECT_EQ(vars.sets.names[7], "Set 8   ");
    EXPECT_EQ(vars.session.periodSince, 1234u);
}

TEST(ViewerSettings, ComeFromTheIniWithDefaultsForWhatIsMissingOrUseless) {
    const test::FreshProfile profile;
    EraseIniSection("o2cViewer");
    TDrawingVars vars;
    // An address left from before must be gone after loading, as the whole of vars.viewer is
    // compared.
    vars.viewer.lastView = {1, 64};
    LoadO2cViewerSettings(vars, 0x203040);
    EXPECT_EQ(vars.viewer, ViewerVars{.backgroundColour = 0x203040});

    Write_Ini_String("o2cViewer", "Objects By", "layer");
    Write_Ini_String("o2cViewer", "GroundPlane", "true");
    // "1" reads as false here, where "true" above reads as true.
    Write_Ini_String("o2cViewer", "GroundPlaneAtBase", "1");
    Write_Ini_String("o2cViewer", "GroundPlaneEnlargeFactor", "-2");
    Write_Ini_String("o2cViewer", "Smooth Angle", "12.5");
    LoadO2cViewerSettings(vars, 0);
    EXPECT_EQ(
        vars.viewer,
        (ViewerVars{.objectsByMaterial = false, .smoothAngle = 12.5, .groundPlane = true, .groundPlaneAtBase = false}));
}

}  // namespace
}  // namespace zk
