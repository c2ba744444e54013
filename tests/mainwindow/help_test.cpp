/*
 * Exercises what the program opens beside the drawing: stored links, files handed to the desktop,
 * the update check, the guide and the about box. Several tests start a Driver, act through a menu
 * item or a direct call, and then read the boxes that came up with TakeBoxes, which hands each
 * over once. The tests that set an update address do it through files in a temporary folder, which
 * the INSTALL_DIR setting must name before the address is read.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include "base/settings/program_ini.h"
#include "driver/driver.h"
#include "mainwindow/help/documents.h"
#include "mainwindow/help/messages.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

TEST(StoredLinks, ProgramsAreNeverStartedAndOnlyTheWebGoesUnasked) {
    const TempDir folder;
    const FilePath script = folder.Write("run.sh", "#!/bin/sh\n");
    // Adding keeps the permissions that the file has; the default would replace them and leave the
    // owner only execution.
    std::filesystem::permissions(script, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    const std::pair<std::string, LinkKind> cases[] = {
        {"https://example.org/plan", LinkKind::Web},
        {"HTTP://example.org", LinkKind::Web},
        {"mailto:office@example.org", LinkKind::Web},
        {"ftp://example.org/plan.pdf", LinkKind::Document},
        {"smb://server/share/plan.pdf", LinkKind::Document},
        {(folder / "notes.pdf").string(), LinkKind::Document},
        {(folder / "plan.qaf").string(), LinkKind::Drawing},
        {script.string(), LinkKind::Program},
        {"file://" + script.string(), LinkKind::Program},
        {(folder / "launcher.desktop").string(), LinkKind::Program},
        {"  ", LinkKind::None},
        {"(none)", LinkKind::None},
    };
    for (const auto& [link, kind] : cases) EXPECT_EQ(KindOfLink(link), kind) << link;
}

TEST(StoredLinks, AProgramIsRefusedWithAReason) {
    Driver app;
    const TempDir folder;
    // Once started, the script would leave a file named "ran", whose absence is checked below.
    const FilePath script = folder.Write("run.sh", "#!/bin/sh\ntouch " + (folder / "ran").string() + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    OpenStoredLink(script.string());
    EXPECT_THAT(app.TakeBoxes(), ::testing::ElementsAre(::testing::HasSubstr("never started")));
    EXPECT_FALSE(std::filesystem::exists(folder / "ran"));
}

TEST(ShellOpenFile, SaysWhetherTheFileOrItsFolderIsMissing) {
    Driver app({.newDrawing = false});
    const TempDir folder;
    EXPECT_TRUE(ShellOpenFile((folder / "gone.pdf").string(), {.showMessages = true}));
    // Here the folder "gone" is missing as well, which gives the second message; the call returns
    // true both times.
    EXPECT_TRUE(ShellOpenFile((folder / "gone/plan.pdf").string(), {.showMessages = true}));
    EXPECT_THAT(app.TakeBoxes(), ::testing::ElementsAre("File not found.", "Path not found."));
}

TEST(UpdateCheck, TheAnswerNamesTheNewestVersion) {
    EXPECT_EQ(VersionInAnswer("[Update]\nVersion=2.10.1\n"), "2.10.1");
    EXPECT_EQ(VersionInAnswer("no number here"), "");
    // Parts compare as numbers, so 1.10 is above 1.9, and a part left out counts as zero, so 2.0
    // is no newer than 2 while 2.0.1 is.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10", "1.9", true}, {"1.9", "1.10", false},    {"2.0", "2", false},
        {"2.0.1", "2", true},  {"1.4.2", "1.4.2", false},
    };
    for (const auto& [offered, ours, newer] : cases)
        EXPECT_EQ(IsNewerVersion(offered, ours), newer) << offered << " " << ours;
}

TEST(UpdateCheck, WithoutAnAddressNothingIsAsked) {
    Driver app({.newDrawing = false});
    EXPECT_EQ(UpdateAddress(), "");
    EXPECT_EQ(ForumAddress(), "");
    EXPECT_FALSE(app.Window().Menus().FindMenuItem("mCommonUpdate")->isEnabled());
}

// The address is a port of this machine that takes no connection, so nothing leaves it.
TEST(UpdateCheck, RunsOnceForTheInstallationAndOnlyOnceAnAddressIsSet) {
    Driver app({.newDrawing = false});
    SetupUpdateCheck();
    // Without an address the check leaves no mark, so it can still run once an address is set.
    EXPECT_EQ(Read_Ini_String("Update", "Initial Q7"), "");

    const TempDir install;
    Write_Ini_String("Paths", "INSTALL_DIR", install.Path().native());
    install.Write("update.ini", "[Update Information]\nURL=https://127.0.0.1:9/version.ini\n");
    SetupUpdateCheck();
    EXPECT_NE(Read_Ini_String("Update", "Initial Q7"), "");
    std::vector<std::string> boxes;
    // The box may come some time after the call, so the loop lets events pass for up to 500 waits
    // of 10 ms, about 5 seconds, and ends at the first box.
    for (int wait = 0; wait < 500 && boxes.empty(); ++wait) {
        QTest::qWait(10);
        boxes = app.TakeBoxes();
    }
    EXPECT_THAT(boxes, ::testing::ElementsAre(::testing::StartsWith(GetMsg(msg::UpdateFailed))));

    SetupUpdateCheck();
    // Leaves time for a second request to fail and show its box, were one made.
    QTest::qWait(300);
    EXPECT_THAT(app.TakeBoxes(), ::testing::IsEmpty());
}

// The menu keeps these answers between refreshes; they must still follow the files.
TEST(HelpMenu, FollowsTheDocumentsAndTheUpdateAddressAsTheyChange) {
    Driver app({.newDrawing = false});
    const TempDir install;
    Write_Ini_String("Paths", "INSTALL_DIR", install.Path().native());
    // Asked before either file exists, so that the files written next must displace answers
    // already given.
    EXPECT_FALSE(RevisionHistoryExists());
    EXPECT_EQ(UpdateAddress(), "");

    install.Write(GetMsg(msg::RevisionHistoryFile), "# History\n");
    install.Write("update.ini", "[Update Information]\nURL=https://example.org/v.ini\n");
    EXPECT_TRUE(RevisionHistoryExists());
    EXPECT_EQ(UpdateAddress(), "https://example.org/v.ini");

    install.Write("update.ini", "[Update Information]\nURL=https://updates.example.org/v.ini\n");
    EXPECT_EQ(UpdateAddress(), "https://updates.example.org/v.ini");
    std::filesystem::remove(install / GetMsg(msg::RevisionHistoryFile));
    EXPECT_FALSE(RevisionHistoryExists());

    const TempDir elsewhere;
    Write_Ini_String("Paths", "INSTALL_DIR", elsewhere.Path().native());
    // The first folder still holds an update.ini with an address, so the empty answer shows that
    // the changed setting is followed.
    EXPECT_EQ(UpdateAddress(), "");
}

TEST(Help, TheGuideStaysOpenBesideTheDrawing) {
    Driver app;
    // Counts afresh at each call, and only visible windows, so a guide that is closed but not yet
    // destroyed is left out.
    const auto guides = [] {
        int shown = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown += window->isVisible() && window->windowTitle() == "guide";
        return shown;
    };
    app.Menu("mHelpZandrik");
    EXPECT_EQ(guides(), 1);
    // A modal guide would keep the line below from being drawn in the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    app.Line({0, 0}, {12, 0});
    EXPECT_THAT(app.Entities(), ::testing::SizeIs(1));
    OpenGuide();
    EXPECT_EQ(guides(), 1) << "the guide that is open comes to the front";
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "guide") QTest::keyClick(window, Qt::Key_Escape);
    }
    app.Settle();
    EXPECT_EQ(guides(), 0) << "Escape closes it";
}

TEST(Help, AMissingGuideIsSaidSo) {
    Driver app({.newDrawing = false});
    std::filesystem::remove(HelpFolder() / "guide.md");
    app.Menu("mCommonHelpZandrik");
    EXPECT_THAT(app.TakeBoxes(), ::testing::ElementsAre(::testing::HasSubstr("not installed")));
}

TEST(Help, TheAboutBoxShowsTheVersionText) {
    Driver app({.newDrawing = false});
    app.InDialog([](OpenDialog& box) {
        EXPECT_EQ(box.Title(), "About Zandrik");
        std::vector<std::string> texts;
        // Gathers every label, so that the check does not depend on which one holds the version.
        for (const QLabel* label : box.Window().findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
        EXPECT_THAT(texts, ::testing::Contains(GetVersionText()));
    });
    app.Menu("mCommonHelpAbout");
}

}  // namespace
}  // namespace zk::test
