/*
 * Checks where a form reappears after its placement was saved, and when the placement file is
 * written at all. The fixture supplies a made-up desktop of two screens side by side, so the
 * results don't depend on the machine. Tests save under the form's name, restore against that
 * desktop and compare the bounds.
 */
#include "base/settings/window_placement.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/scoped.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

class WindowPlacement : public testing::Test {
protected:
    test::FreshProfile profile;
    DesktopLayout desktop{.primaryScreen = {0, 0, 1000, 800},
                          .allScreens = {0, 0, 2000, 800},
                          .workAreas = {{0, 30, 1000, 770}, {1000, 0, 1000, 800}},
                          .mainWindow = {100, 100, 600, 400}};
    FormToPlace form{.name = "Layers", .initial = {{0, 0, 200, 100}}, .neededWidth = 180, .neededHeight = 90};
};

TEST_F(WindowPlacement, ComesBackWhereItWasIfThatIsInSight) {
    // Nothing is saved yet, and the form does not land in the centre of the main window, which
    // would be 300, 250.
    EXPECT_EQ(RestoreFormPlacement(form, WithSize::Yes, desktop), (FormPlacement{{400, 350, 200, 100}}));

    // In turn: a place in sight is kept; 20 by 20 grows to the needed 180 by 90; left 2500 lies
    // beyond the desktop's 2000, so the form is centred at 100 + (600 - 200) / 2 = 300; with the
    // flag set, the place is kept but the size is the initial one.
    const std::pair<FormPlacement, FormPlacement> cases[] = {
        {{{1500, 50, 300, 200}}, {{1500, 50, 300, 200}}},
        {{{10, 50, 20, 20}}, {{10, 50, 180, 90}}},
        {{{2500, 50, 300, 200}}, {{300, 250, 200, 100}}},
        {{{1000, 0, 1000, 800}, true}, {{1000, 0, 200, 100}, true}},
    };
    for (const auto& [saved, restored] : cases) {
        SaveFormPlacement(form.name, saved, WithSize::Yes);
        EXPECT_EQ(RestoreFormPlacement(form, WithSize::Yes, desktop), restored) << saved.bounds.left;
    }
}

TEST_F(WindowPlacement, IsNeitherSavedNorUsedWhileDialogsAreCentred) {
    SaveFormPlacement(form.name, {{40, 50, 1, 1}}, WithSize::No);
    {
        // Lasts to the end of the block, so the last check runs with the setting restored and
        // finds 40, 50: the save of 60, 70 was dropped.
        const Override centred(Prefs().centerDialogBoxes, true);
        SaveFormPlacement(form.name, {{60, 70, 1, 1}}, WithSize::No);
        EXPECT_EQ(RestoreFormPlacement(form, WithSize::No, desktop).bounds, (WindowRect{300, 250, 200, 100}));
        form.isMainWindow = true;
        EXPECT_EQ(RestoreFormPlacement(form, WithSize::No, desktop).bounds, desktop.workAreas[0]);
    }
    WriteFormOption(form.name, "Sorted", true);
    EXPECT_TRUE(ReadFormOption(form.name, "Sorted", false));
    EXPECT_EQ(RestoreFormPlacement(form, WithSize::Yes, desktop).bounds, (WindowRect{40, 50, 200, 100}));
}

// A safe write replaces the file, so a file that keeps its inode was not written.
TEST_F(WindowPlacement, IsWrittenOnlyWhenItChanges) {
    const auto inode = [] {
        struct stat status {};
        // A missing file gives 0, which the assertion after the first save rules out.
        return ::stat(GetDialogsGuiFileName().c_str(), &status) == 0 ? status.st_ino : 0;
    };
    SaveFormPlacement(form.name, {{40, 50, 200, 100}}, WithSize::Yes);
    const auto first = inode();
    ASSERT_NE(first, 0u);
    SaveFormPlacement(form.name, {{40, 50, 200, 100}}, WithSize::Yes);
    EXPECT_EQ(inode(), first);

    SaveFormPlacement(form.name, {{60, 50, 200, 100}}, WithSize::Yes);
    EXPECT_NE(inode(), first);
    EXPECT_EQ(RestoreFormPlacement(form, WithSize::Yes, desktop).bounds, (WindowRect{60, 50, 200, 100}));
}

TEST_F(WindowPlacement, OnlyTheCoordinateThatIsOffTheDesktopIsCorrected) {
    // This Left is the largest 32-bit int, so adding the width to it in an int would overflow.
    // Only Left is centred to 300; Top keeps its 20.
    auto ini = TZKIniFile::Parse("[Browse Folder]\nLeft=2147483647\nTop=20\n");
    EnsurePlacementOnDesktop(ini, "Browse Folder", {0, 0, 200, 100}, desktop);
    EXPECT_EQ(ini.Text(), "[Browse Folder]\nLeft=300\nTop=20\n");
}

}  // namespace
}  // namespace zk
