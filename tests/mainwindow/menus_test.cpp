/*
 * Runs the main window through Driver and checks its menus from the text file they are read from
 * to the commands they start, along with the tool bars and cascaded windows around them. Which
 * menus are made, shown and answer their shortcuts depends on whether a drawing is open and which
 * one is in front, so the order of the New, Close and Menu steps matters within a test. Menus that
 * refresh as they open are read through OpenMenu. What has to outlast a run is checked by writing
 * it to a profile, an INI text or a layout file and reading it back.
 */
#include <gmock/gmock.h>

#include <QMdiSubWindow>
#include <QMenu>
#include <chrono>
#include <filesystem>
#include <set>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "driver/driver.h"
#include "engine/machine/machine.h"
#include "engine/status/input_field.h"
#include "fileio/documents.h"
#include "fileio/hooks.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/menus/menu_texts.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/recent_files.h"
#include "mainwindow/menus/top_menus.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/workspace.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"
#include "view3d/unbuilt/unbuilt_states.h"

namespace zk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Emits aboutToShow by hand, so that whatever fills or refreshes the menu runs without a popup on
// the screen, and reads the actions only afterwards. The name must belong to an item that has a
// submenu, since both pointers are followed directly.
QList<QAction*> OpenMenu(Driver& app, std::string_view name) {
    QMenu* menu = app.Window().Menus().FindMenuItem(name)->menu();
    Q_EMIT menu->aboutToShow();
    return menu->actions();
}

// The named items that can be chosen, through all submenus.
void GatherOffered(const QList<QAction*>& actions, std::vector<QAction*>& offered) {
    for (QAction* action : actions) {
        // Separators drop out here because they have no name. A disabled submenu is skipped
        // together with all that is in it.
        if (!action->isEnabled() || action->objectName().isEmpty()) continue;
        // Only the ends of the tree are gathered, not the submenus themselves, whose actions are
        // read as they stand, without an aboutToShow of their own.
        action->menu() ? GatherOffered(action->menu()->actions(), offered) : offered.push_back(action);
    }
}

TEST(MenuTexts, AMissingFieldTakesItsDefault) {
    // Outer spaces are trimmed and those inside a shortcut dropped, so "Ctrl + S" becomes
    // "Ctrl+S". Only the caption falls back to the name passed in; a missing shortcut or hint
    // stays empty, and a fourth field is ignored.
    const std::pair<const char*, MenuLine> cases[] = {
        {" &Save|Ctrl + S| Keep it ", {"&Save", "Ctrl+S", "Keep it"}},
        {"|Ctrl+S", {"mSave", "Ctrl+S", ""}},
        {"Save||Keep it|more", {"Save", "", "Keep it"}},
        {"", {"mSave", "", ""}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(ParseMenuLine(line, "mSave"), fields) << line;
}

// The file is read only as far as the texts asked for, in any order, and cut into lines as every text file is.
TEST(MenuTexts, AreTheLinesOfTheFileByNumber) {
    const FreshProfile profile;
    const std::string content = "File\r\n\r\n\n&Open|O|Opens\r\rlast";
    ASSERT_TRUE(WriteFile(MenuTextFileName(), content));
    SwitchProfile(profile.Path());
    const std::vector<std::string_view> lines = SplitLines(content);
    // Starts in the middle and goes back and forth, so that a line must be found both before and
    // after the part already read. Numbers past the end or below zero give an empty line, while 0
    // gives two bars, which is a line of three empty fields.
    for (const int number : {4, 1, 6, 2, 7, 5, 3, 0, -1}) {
        const std::string_view line = number >= 1 && number <= std::ssize(lines) ? lines[number - 1] : "";
        EXPECT_EQ(MenuTextLine({number, "", "", ""}), number == 0 ? "||" : line) << number;
    }
    EXPECT_EQ(MenuCaptionText({4, "", "", ""}), "Open");
}

// The shipped file gives each shortcut once. One that a user's file gives twice stays with the item that comes first
// in it, which answers it, and the log says which item went without it.
TEST(Menus, AShortcutGivenTwiceStaysWithTheFirstItemOfTheFile) {
    const TempDir profile;
    std::vector<std::string> lines;
    FilePath menuFile;
    {
        // This first run only fills the profile with the shipped file. It ends with the block,
        // before the file is edited and a second Driver starts on the same directory.
        const Driver filled({.newDrawing = false, .profile = profile.Path()});
        menuFile = MenuTextFileName();
        const Result<std::string> shipped = ReadFile(menuFile);
        ASSERT_TRUE(shipped);
        // Copied into strings, because the views point into the text just read, which is gone
        // after the block.
        for (const std::string_view line : SplitLines(*shipped)) lines.emplace_back(line);
    }
    std::set<std::string> shortcuts;
    for (const std::string& line : lines) {
        const std::string shortcut = ParseMenuLine(line, "").shortcut;
        if (!shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(shortcut).second) << shortcut;
        }
    }

    ASSERT_GT(lines.size(), std::size_t(mnu::LayerManager.number));
    // The test rests on this order: Lines must come before Layer Manager in the file to be the one
    // that keeps Ctrl+L. Label numbers count from 1, hence the minus one in the index below.
    ASSERT_LT(mnu::Lines.number, mnu::LayerManager.number);
    lines[mnu::Lines.number - 1] = "&Lines|Ctrl+L|Draw single lines";
    std::string edited;
    for (const std::string& line : lines) edited += line + "\r\n";
    ASSERT_TRUE(WriteFile(menuFile, edited));

    // The capture spans only the making of the Driver, so the clash has to be logged while the
    // window starts, before any menu is opened.
    testing::internal::CaptureStderr();
    Driver app({.profile = profile.Path()});
    const std::string log = testing::internal::GetCapturedStderr();
    MenuBar& menus = app.Window().Menus();
    EXPECT_EQ(menus.FindMenuItem("mLine")->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_TRUE(menus.FindMenuItem("mLayers")->shortcut().isEmpty());
    EXPECT_THAT(log, HasSubstr("The menu text file gives Ctrl+L to \"Lines\" and to \"Layer Manager...\"; the second "
                               "goes without it."));
    // Set to another mode first, so that finding Lines afterwards can only come from the key.
    CurrentDrawing().Vars().walls.mode = DrawingMode::Walls;
    app.Key("Ctrl+L");
    EXPECT_EQ(CurrentDrawing().Vars().walls.mode, DrawingMode::Lines);
}

TEST(Menus, OnlyThoseOfTheModeAnswerTheirShortcuts) {
    Driver app({.newDrawing = false});
    // With no drawing open there is nothing to save, and Driver throws. Ctrl+N is then pressed
    // once without a drawing and once with one in front. If items of both modes answered it, Qt
    // would treat the key as ambiguous and trigger neither.
    EXPECT_THROW(app.Save(), std::runtime_error);
    EXPECT_EQ(app.ChooseFile("plan.qaf").Key("Ctrl+N").Title(), "plan.qaf - Zandrik KV");
    EXPECT_EQ(app.ChooseFile("section.qaf").Key("Ctrl+N").Title(), "section.qaf - Zandrik KV");
    EXPECT_EQ(app.ChooseFile("detail.qaf").Key("Alt+N").Title(), "detail.qaf - Zandrik KV");
}

// A menu is made once it can be reached. An item asked for before then is no way to its command, and becomes part of
// its menu, shortcut and all, when that is made; a submenu asked for is made whole.
TEST(Menus, AreMadeWhenTheirModeFirstComesToTheFront) {
    Driver app({.newDrawing = false});
    MenuBar& menus = app.Window().Menus();
    // Looks the title up among the actions of the bar instead of through FindMenuItem, which can
    // itself make items and so change what is being observed. A title whose menu does not exist
    // yet counts as empty; the title itself must be there.
    const auto itemsOf = [&menus](const char* name) {
        const QList<QAction*> titles = menus.actions();
        const QAction* title = *std::ranges::find(titles, QString(name), &QAction::objectName);
        return title->menu() ? title->menu()->actions() : QList<QAction*>();
    };
    EXPECT_THAT(itemsOf("mView"), IsEmpty());
    // Asking for the item makes it, but neither fills its menu nor gives it a shortcut that could
    // run the command too early.
    QAction* save = menus.FindMenuItem("mSave");
    ASSERT_NE(save, nullptr);
    EXPECT_THAT(itemsOf("mFile"), IsEmpty());
    EXPECT_TRUE(save->shortcut().isEmpty());
    EXPECT_THAT(menus.FindMenuItem("mLineClean")->menu()->actions(), SizeIs(4));
    EXPECT_THROW(app.Menu("m1lntrim"), std::runtime_error);

    app.New("plan.qaf");
    // The pointer must be the same: the item made early is taken into the menu rather than
    // doubled, so whoever already holds it sees the shortcut arrive.
    EXPECT_EQ(menus.FindMenuItem("mSave"), save);
    EXPECT_TRUE(itemsOf("mFile").contains(save));
    EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_THAT(itemsOf("mView"), Not(IsEmpty()));
    EXPECT_NO_THROW(app.Menu("m1lntrim"));
}

TEST(Menus, UndoFollowsTheDrawingInFront) {
    Driver app;
    const QAction& undo = *app.Window().Menus().FindMenuItem("MEDITUNDO");
    // The comma runs the step first and reads the item after it. The one action is followed
    // through: enabled by the line, disabled in the new drawing, which has nothing to undo, and
    // enabled again once closing that brings the first drawing back.
    EXPECT_TRUE((app.Line({0, 0}, {12, 0}), undo.isEnabled()));
    EXPECT_FALSE((app.New("section.qaf"), undo.isEnabled()));
    EXPECT_TRUE((app.Close(), undo.isEnabled()));
}

TEST(Menus, EveryEnabledItemSaysWhatItDoesAndDoesIt) {
    // QObject::receivers is protected, but a derived type may name it through itself. The member
    // pointer formed that way belongs to QObject, so it can be applied to any QAction without a
    // cast, and no Wiring is ever made.
    struct Wiring : QAction {
        static bool HasHandler(const QAction& item) { return (item.*&Wiring::receivers)(SIGNAL(triggered(bool))) > 0; }
    };
    Driver app;
    app.New("section.qaf").Line({0, 0}, {12, 0});
    std::vector<QAction*> offered;
    for (const QAction* top : app.Window().Menus().actions()) {
        if (top->isVisible()) GatherOffered(OpenMenu(app, top->objectName().toStdString()), offered);
    }
    // Without a lower bound the loop below would pass on an empty list, for instance if the menus
    // were not filled on opening.
    ASSERT_GT(offered.size(), 50u);

    for (const QAction* item : offered) {
        const std::string name = item->objectName().toStdString();
        SCOPED_TRACE(name);
        // ParseMenuLine falls back to the name it is given when a caption is missing, so a text
        // equal to the object name means that the item has no caption of its own.
        EXPECT_NE(item->text(), item->objectName());
        EXPECT_FALSE(item->statusTip().isEmpty());
        EXPECT_TRUE(Wiring::HasHandler(*item));
        // These have their texts and handler checked but are not run, since they would close the
        // drawings that the remaining items work on, or end the program.
        if (name == "mClose" || name == "mCloseall" || name == "mExit") continue;
        // A state that this version does not build says so once it is reached.
        wrterr("");
        bool unbuilt = false;
        // Listens for one item only, as the subscription ends with the loop body. The flag gathers
        // with |=, so an unbuilt state passed on the way still counts when a built one runs after
        // it.
        const Subscription reached =
            OnMachine().stateRan.Listen([&unbuilt](Drawing&, StateId id) { unbuilt |= IsUnbuiltState(id); });
        EXPECT_NO_THROW(app.Menu(name));
        if (!unbuilt) {
            EXPECT_THAT(app.ErrorLine(), Not(HasSubstr("Not available")));
        }
        app.Key("Ctrl+C");
    }
}

TEST(Menus, CheckMarksAreFreshWhenAMenuOpens) {
    Driver app;
    for (const auto& [menu, name] : {std::pair{"mTools", "mOmode"},
                                     {"mTools", "mSnapGrid"},
                                     {"mView", "mViewParallel"},
                                     {"mView", "mViewDependency"},
                                     {"mView", "mLockToolbarsToggle"}}) {
        const QAction& item = *app.Window().Menus().FindMenuItem(name);
        // The menu is opened before each reading, because the check mark is brought up to date on
        // opening and not necessarily by the command. The starting value is not assumed; only the
        // change is tested.
        const bool before = (OpenMenu(app, menu), item.isChecked());
        app.Menu(name);
        EXPECT_NE((OpenMenu(app, menu), item.isChecked()), before) << name;
    }
}

TEST(Menus, ShortcutsCanBeSwitchedOffAndBackForTheMenusShown) {
    Driver app;
    MenuBar& menus = app.Window().Menus();
    const QAction& save = *menus.FindMenuItem("mSave");
    const QAction& startNew = *menus.FindMenuItem("mStartNew");  // of a menu that is not shown now
    EXPECT_EQ(save.shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(startNew.shortcut().isEmpty());
    menus.SetMenuShortcutsEnabled(false);
    EXPECT_TRUE(save.shortcut().isEmpty());
    // Switching back on must reach only the menus shown. If mStartNew got its shortcut here as
    // well, a hidden item would start to answer keys.
    menus.SetMenuShortcutsEnabled(true);
    EXPECT_EQ(save.shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(startNew.shortcut().isEmpty());
}

TEST(ToolboxMenu, NumbersOldKeysAgainInTheOrderOfTheFile) {
    std::string twelve = "[ToolBox]\n";
    for (int n = 1; n <= 12; ++n) twelve += "MCR_" + std::to_string(n) + "=/m/" + std::to_string(n) + ".zmx\n";
    struct Case {
        std::string before;
        std::vector<std::string> keys, values;
    };
    // In the first case MCR_10 stands second in the file and so becomes MCR_02, while the empty
    // MCR_2 is dropped and uses up no number, which leaves MCR_03 for the grid. In the second,
    // MCR_01 already has the new form and MCR_9 is left as it is.
    const Case cases[] = {
        {"[ToolBox]\nMCR_1=/m/stairs.zmx\nMCR_10=/m/roof.zmx\nMCR_2=\nMCR_3=/m/grid.zmx\n",
         {"MCR_01", "MCR_02", "MCR_03"},
         {"/m/stairs.zmx", "/m/roof.zmx", "/m/grid.zmx"}},
        {"[ToolBox]\nMCR_01=/m/a.zmx\nMCR_9=/m/b.zmx\n", {"MCR_01", "MCR_9"}, {"/m/a.zmx", "/m/b.zmx"}},
        {twelve,
         {"MCR_01", "MCR_02", "MCR_03", "MCR_04", "MCR_05", "MCR_06", "MCR_07", "MCR_08", "MCR_09", "MCR_10", "MCR_11",
          "MCR_12"},
         {}},
    };
    for (const Case& c : cases) {
        TZKIniFile ini = TZKIniFile::Parse(c.before);
        ConvertToolboxKeys(ini);
        EXPECT_EQ(ini.Keys("ToolBox"), c.keys) << c.before;
        // Runs over the expected values, not the keys, so the case of twelve, which lists no
        // values, checks the names and their order alone.
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(ini.ReadString("ToolBox", c.keys[i]), c.values[i]);
    }
}

TEST(ToolboxMenu, ListsTheMacrosByNameAndSaysWhyAMissingOneDoesNotRun) {
    Driver app({.settings = "[ToolBox]\nMCR_1=/jobs/macros/Stairs.zmx\nMCR_2=/jobs/macros/roof.zmx\n"});
    const QList<QAction*> items = OpenMenu(app, "mToolBox");
    ASSERT_EQ(items.size(), 4);  // the configure item, a line and the two macros
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_EQ(items[2]->objectName(), "Macro_1");
    // The caption is the file name without directory and extension, its case kept; the full path
    // goes to the status tip.
    EXPECT_EQ(items[2]->text(), "Stairs");
    EXPECT_EQ(items[2]->statusTip(), "/jobs/macros/Stairs.zmx");
    EXPECT_TRUE(items[2]->isEnabled());
    EXPECT_EQ(items[3]->text(), "roof");
    // The settings were given with MCR_2, so finding MCR_02 shows that the old keys have been
    // converted in the program INI by the time the menu is open.
    EXPECT_EQ(Read_Ini_String("ToolBox", "MCR_02"), "/jobs/macros/roof.zmx");

    // Kept to show that a macro that cannot be found leaves the user in the same menu, with only
    // the error line changed.
    const std::string root = app.MenuTitle();
    items[2]->trigger();
    app.Settle();
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::ToolboxMacroMissing) + "/jobs/macros/Stairs.zmx");
    EXPECT_EQ(app.MenuTitle(), root);

    OpenMenu(app, "mToolBox");  // built again, not added to
    EXPECT_EQ(OpenMenu(app, "mToolBox").size(), 4);

    app.Menu("Macro_2");  // as a script chooses it, by the name that the list gives it
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::ToolboxMacroMissing) + "/jobs/macros/roof.zmx");
}

TEST(RecentFiles, KeepTheLatestFirstWithinTheLimit) {
    // "/A" is the same name as "/a" and is dropped, and F4 lies beyond Max, which leaves two
    // names.
    TZKIniFile ini = TZKIniFile::Parse("[R]\nMax=3\nF1=/a\nF2=/A\nF3=/b\nF4=/beyond\n");
    RecentList list(ini, "R", "F");
    EXPECT_THAT(list.Names(), ElementsAre("/a", "/b"));
    // With the limit of 3, the list goes from a, b to c, a, b, then to b, c, a as the known name
    // moves up. The empty name changes nothing, and d pushes a out: d, b, c.
    for (const char* name : {"/c", "/b", "", "/d"}) list.Push(name);
    list.Write(ini);
    EXPECT_THAT(RecentList(ini, "R", "F").Names(), ElementsAre("/d", "/b", "/c"));
}

// The program INI is synced as the list is written, which the picture of a drawing just opened need not wait for; a
// run that ends quickly still writes what waits.
TEST(RecentFiles, AreWrittenOnceTheEventLoopTurnsAndBeforeAQuickEnd) {
    Driver app({.newDrawing = false});
    // Reads the INI anew at each call, so it shows what has been written there and not what is
    // still waiting.
    const auto first = [] { return FilePath(Read_Ini_String("Recent File List", "FILE1")); };
    ASSERT_TRUE(FileHooks().addRecentFile);
    FileHooks().addRecentFile(app.PathOf("opened.qaf"));
    EXPECT_NE(first(), app.PathOf("opened.qaf"));
    app.Settle();
    EXPECT_EQ(first(), app.PathOf("opened.qaf"));

    FileHooks().addRecentFile(app.PathOf("saved.qaf"));
    // No Settle comes before this, so the name can only have been written by the call itself and
    // not by the event loop.
    app.Window().SavePendingSettings();
    EXPECT_EQ(first(), app.PathOf("saved.qaf"));
}

TEST(RecentFiles, ReopenADrawingUnlessItHasVanished) {
    Driver app;
    // Saved last, R&D.qaf heads the list and plan.qaf, removed below, comes second. Qt reads an
    // ampersand in a menu text as the mark of a mnemonic, so the entry must still lead to the
    // right path.
    app.Save().Close().New("R&D.qaf").Save().Close();
    std::filesystem::remove(app.PathOf("plan.qaf"));
    OpenMenu(app, "mStartFile");
    const QList<QAction*> entries = OpenMenu(app, "mStartRecentFiles");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_FALSE(entries[1]->isEnabled());
    entries[0]->trigger();
    EXPECT_TRUE(IsDrawingOpen(app.PathOf("R&D.qaf")));
}

TEST(ToolWindows, AreLockedByDock) {
    // One value can lock some docks and leave others free: 6 holds for the bottom but not for the
    // left.
    EXPECT_TRUE(IsDockLocked(1, Qt::RightToolBarArea));
    EXPECT_TRUE(IsDockLocked(6, Qt::BottomToolBarArea));
    EXPECT_FALSE(IsDockLocked(6, Qt::LeftToolBarArea));
    EXPECT_FALSE(IsDockLocked(-6, Qt::TopToolBarArea));
}

TEST(ToolWindows, AreFoundWhereTheyWereLeft) {
    Driver app({.newDrawing = false});
    app.Window().addToolBar(Qt::RightToolBarArea, app.Window().findChild<QToolBar*>("TBZandrikMenu"));
    app.Menu("mStartExit");

    // A second window stands for the next run: it must find the place in what the first one stored
    // on leaving, during its construction and without being shown.
    const TfVastel again;
    EXPECT_EQ(again.toolBarArea(again.findChild<QToolBar*>("TBZandrikMenu")), Qt::RightToolBarArea);
}

// Closing the program need not wait for the disk when the windows are where they were.
TEST(ToolWindows, AreNotWrittenAgainWhereNothingMoved) {
    Driver app({.newDrawing = false});
    const auto openAndClose = [&] {
        auto window = std::make_unique<TfVastel>();
        window->show();
        app.Settle();
        window->close();
    };
    // The first round makes sure that the layout file exists and holds the layout that a second,
    // untouched window will have.
    openAndClose();
    const FilePath layout = GetToolbarsGuiFileName();
    // Set back by an hour, so that a rewrite shows even if both rounds fall within one tick of the
    // file clock.
    const auto longAgo = std::filesystem::last_write_time(layout) - std::chrono::hours(1);
    std::filesystem::last_write_time(layout, longAgo);

    openAndClose();
    EXPECT_EQ(std::filesystem::last_write_time(layout), longAgo);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// What is typed while the field is shown is the field's, Ctrl+S too; each drawing keeps whether its field is shown.
TEST(Menus, ShortcutsAreOffWhileTheInputFieldOfTheDrawingInFrontIsShown) {
    Driver app;
    const QAction& save = *app.Window().Menus().FindMenuItem("mSave");
    Drawing& first = CurrentDrawing();
    ShowInputField({.visible = true, .text = "12"});
    EXPECT_TRUE(save.shortcut().isEmpty());

    app.New("second");
    EXPECT_EQ(save.shortcut(), QKeySequence("Ctrl+S"));
    // Coming back to the first drawing must bring its field back and switch the shortcuts off
    // again, though nothing calls ShowInputField a second time.
    ActivateDrawing(&first);
    app.Settle();
    EXPECT_TRUE(ShownInputField().visible);
    EXPECT_TRUE(save.shortcut().isEmpty());

    HideInputField();
    EXPECT_EQ(save.shortcut(), QKeySequence("Ctrl+S"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// The switches that only the 3D arcs read come with them.
TEST(Menus, TheSwitchesOfThe3dArcsComeWithThe3dArcs) {
    Driver app;
    // Opened first, so that the states read below are those the menu has when it is shown.
    OpenMenu(app, "mCreate");
    for (const char* name : {"m2ptarc3d", "mClockwise", "mCloseArc"}) {
        EXPECT_TRUE(app.Window().Menus().FindMenuItem(name)->isEnabled()) << name;
    }
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Cascaded windows overlap by their title bars, the one in front last, and each is large enough to draw in.
TEST(WindowMenu, CascadeStacksTheWindowsWithTheOneInFrontOnTop) {
    Driver app;
    app.New("section.qaf").New("elevation.qaf").Menu("mWindowCascade");
    Workspace& area = app.Window().Drawings();
    const QRect free = area.viewport()->rect();
    // Stacking order runs from the bottom window to the top one, so each frame is compared with
    // the one right under it, and the last must be the active one. The three are the drawing that
    // Driver starts with and the two added.
    const QList<QMdiSubWindow*> frames = area.subWindowList(QMdiArea::StackingOrder);
    ASSERT_THAT(frames, SizeIs(3));

    for (int i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect frame = frames[i]->geometry();
        EXPECT_TRUE(free.contains(frame));
        // Multiplied before dividing, as integer 2 / 3 would be 0: a width of 1000 asks for at
        // least 666.
        EXPECT_GE(frame.width(), free.width() * 2 / 3);
        EXPECT_GE(frame.height(), free.height() * 2 / 3);
        if (i == 0) continue;
        const QRect under = frames[i - 1]->geometry();
        EXPECT_GT(frame.left(), under.left());
        EXPECT_GT(frame.top(), under.top());
        EXPECT_EQ(frame.size(), under.size());
    }
    EXPECT_EQ(frames.back(), area.activeSubWindow());
    EXPECT_EQ(CaptionOf(CurrentDrawing()), "elevation.qaf");
}

}  // namespace
}  // namespace zk::test
