#include <gmock/gmock.h>

#include "driver/driver.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/menus/menu_texts.h"
#include "mainwindow/tool_windows.h"

namespace zk::test {
namespace {

TEST(MenuTexts, AMissingFieldTakesItsDefault) {
    const std::pair<const char*, MenuLine> cases[] = {
        {" &Save|Ctrl + S| Keep it ", {"&Save", "Ctrl+S", "Keep it"}},
        {"|Ctrl+S", {"mSave", "Ctrl+S", ""}},
        {"Save||Keep it|more", {"Save", "", "Keep it"}},
        {"", {"mSave", "", ""}},
    };
    for (const auto& [line, fields] : cases) EXPECT_EQ(ParseMenuLine(line, "mSave"), fields) << line;
}

TEST(Menus, OnlyThoseOfTheModeAnswerTheirShortcuts) {
    Driver app({.newDrawing = false});
    EXPECT_THROW(app.Save(), std::runtime_error);
    EXPECT_EQ(app.ChooseFile("plan.qaf").Key("Ctrl+N").Title(), "plan.qaf - Zandrik KV");
    EXPECT_EQ(app.ChooseFile("section.qaf").Key("Ctrl+N").Title(), "section.qaf - Zandrik KV");
    EXPECT_EQ(app.ChooseFile("detail.qaf").Key("Alt+N").Title(), "detail.qaf - Zandrik KV");
}

TEST(Menus, UndoFollowsTheDrawingInFront) {
    Driver app;
    const QAction& undo = *app.Window().Menus().FindMenuItem("MEDITUNDO");
    EXPECT_TRUE((app.Line({0, 0}, {12, 0}), undo.isEnabled()));
    EXPECT_FALSE((app.New("section.qaf"), undo.isEnabled()));
    EXPECT_TRUE((app.Close(), undo.isEnabled()));
}

TEST(ToolWindows, AreLockedByDock) {
    EXPECT_TRUE(IsDockLocked(1, Qt::RightToolBarArea));
    EXPECT_TRUE(IsDockLocked(6, Qt::BottomToolBarArea));
    EXPECT_FALSE(IsDockLocked(6, Qt::LeftToolBarArea));
    EXPECT_FALSE(IsDockLocked(-6, Qt::TopToolBarArea));
}

TEST(ToolWindows, AreFoundWhereTheyWereLeft) {
    Driver app({.newDrawing = false});
    app.Window().addToolBar(Qt::RightToolBarArea, app.Window().findChild<QToolBar*>("TBZandrikMenu"));
    app.Menu("mStartExit");

    const TfVastel again;
    EXPECT_EQ(again.toolBarArea(again.findChild<QToolBar*>("TBZandrikMenu")), Qt::RightToolBarArea);
}

}  // namespace
}  // namespace zk::test
