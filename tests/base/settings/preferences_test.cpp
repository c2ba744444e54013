/*
 * Checks that preferences are brought into range on loading, saved one at a time, and obeyed by
 * the functions that interpret Shift. Prefs() and ClipSwitch() give access to values in memory;
 * these reach the settings file only through SavePreference and SaveClipSetting.
 */
#include "base/settings/preferences.h"

#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

TEST(Preferences, AreMadeUsableWhenRead) {
    const test::FreshProfile profile;
    profile.Write("zdrkkv.Ini", R"([General]
Auto Extract 2D=FALSE
Create Session Files=TRUE
Draw Ellipse As Arc=no
Reverse Scroll Wheel Zoom=" true "
PKeyRememberPanScroll=TRUE
Max Zoom=0
[Display]
Max Vectors=-5
Max Entities=20
[Printer]
Enhanced Bitmap=FALSE
[Hints]
Delay=0
Hide Delay=soon
)");
    LoadProgramPreferences(DisplayListPrecision::Single);
    const Preferences& prefs = Prefs();
    // This and the next come out opposite to the file, which says FALSE and TRUE.
    EXPECT_TRUE(prefs.autoExtract2D);
    EXPECT_FALSE(prefs.createSessionFiles);
    EXPECT_FALSE(prefs.drawEllipseAsArc);
    // The quoted " true " still counts as true despite its blanks, and turns the factor negative.
    EXPECT_EQ(prefs.WheelZoomFactor(), -1);
    EXPECT_TRUE(prefs.RememberPanScroll);
    EXPECT_EQ(prefs.maxZoom, 500);
    // The negative count gives way to 15000, while the 20 below is usable and stays.
    EXPECT_EQ(prefs.maxVectors, 15000);
    EXPECT_EQ(prefs.maxEntities, 20);
    EXPECT_FALSE(prefs.smoothPrintedImages);
    // A delay of 0 is raised to 1; "soon" is no number, so the hide delay is 2500.
    EXPECT_EQ(prefs.hintDelay, 1);
    EXPECT_EQ(prefs.hintHideDelay, 2500);
}

TEST(Preferences, OnlyWhatIsSavedOutlastsTheRun) {
    const test::FreshProfile profile;
    Prefs().showAbsoluteZero = Prefs().autoFence = true;
    Prefs().hintDelay = 40;
    SavePreference(&Preferences::showAbsoluteZero);
    SavePreference(&Preferences::hintDelay);

    // Loading replaces what is in memory, so autoFence, set but not saved, is false again.
    LoadProgramPreferences();
    EXPECT_TRUE(Prefs().showAbsoluteZero);
    EXPECT_EQ(Prefs().hintDelay, 40);
    EXPECT_FALSE(Prefs().autoFence);
}

TEST(Preferences, DecideWhatShiftMeans) {
    const test::FreshProfile profile;
    EXPECT_TRUE(ImpliedMatchWanted(Shift::Up));
    EXPECT_FALSE(SelWantsEntity(true, Shift::Up));
    EXPECT_TRUE(SelWantsEntity(true, Shift::Down));
    EXPECT_TRUE(SelWantsEntity(false, Shift::Up));

    // With these on, Shift works the other way round: the same two calls with Shift up now give
    // the opposite answers.
    Prefs().shiftForImpliedMatch = Prefs().shiftForImpliedDeselect = true;
    EXPECT_FALSE(ImpliedMatchWanted(Shift::Up));
    EXPECT_TRUE(SelWantsEntity(true, Shift::Up));
    EXPECT_FALSE(SelWantsEntity(false, Shift::Down));
}

TEST(ClipSwitches, LoadAndSaveOneByOne) {
    const test::FreshProfile profile;
    // Off until it is loaded; the fresh profile then yields true.
    EXPECT_FALSE(ClipSwitch(ClipSetting::Display));
    LoadClipSetting(ClipSetting::Display);
    EXPECT_TRUE(ClipSwitch(ClipSetting::Display));

    ClipSwitch(ClipSetting::Extents) = false;
    SaveClipSetting(ClipSetting::Extents);
    EXPECT_EQ(Read_Ini_String("MSP", "ClipCube Extents"), "FALSE");
}

}  // namespace
}  // namespace zk
