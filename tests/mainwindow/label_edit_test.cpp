// What the label file editor's services show at once: the keys follow a label that changes, and menu items take their
// captions and shortcuts from one text.
#include <gmock/gmock.h>

#include <QAction>
#include <QTreeWidget>

#include "base/text/label_files.h"
#include "driver/driver.h"
#include "engine/menu/function_keys.h"
#include "mainwindow/menus/menu_caption.h"
#include "text/hatch/messages.h"
#include "widgets/label_list.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(LabelEdits, TheKeysThatShowALabelTakeItsNewTextsAtOnce) {
    Driver app;
    app.Menu("mHatch");
    ASSERT_EQ(app.Caption(7), LblGetText(lbl::PatternManager));
    // Of the three texts, the second is the one a key shows and the third is its hint; the first
    // turns up in neither check.
    SetLabelText(lbl::PatternManager.number, "Patterns", "Patterns...", "Manage the hatch patterns");
    app.Settle();
    EXPECT_EQ(app.Caption(7), "Patterns...");
    EXPECT_EQ(ShownLabels().Key(7).hint, "Manage the hatch patterns");

    ASSERT_EQ(app.MenuTitle(), LblGetText(lbl::Hatch));
    SetLabelText(lbl::Hatch.number, "Hatch", "Hatch Now", "Hatch");
    app.Settle();
    EXPECT_EQ(app.MenuTitle(), "Hatch Now");

    QTreeWidget list;
    // With true, the list starts at the label of the menu in front, whose caption was just
    // changed; with false, it has as many rows as AllLabelRows.
    FillLabelList(list, true);
    ASSERT_GE(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QString::number(lbl::Hatch.number));
    EXPECT_EQ(list.topLevelItem(0)->text(4), "Hatch Now");
    FillLabelList(list, false);
    EXPECT_EQ(list.topLevelItemCount(), static_cast<int>(AllLabelRows().size()));
    app.Key("Shift+F10");
}

TEST(MenuCaption, TakesTheShortcutAfterTheBar) {
    const Driver app;  // for the application that actions need
    QAction item;
    item.setShortcut(QKeySequence("Ctrl+Q"));
    SetMenuItemCaption(item, "Close");
    EXPECT_EQ(item.text(), "Close");
    EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+Q"));
    // A single letter after the bar is taken with Ctrl, so P gives Ctrl+P, while a full sequence
    // is taken as written. The same item is used throughout, so each step starts from the shortcut
    // that the last one left.
    SetMenuItemCaption(item, "Print|P");
    EXPECT_EQ(item.text(), "Print");
    EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+P"));
    SetMenuItemCaption(item, "Preview|Ctrl+Shift+V");
    EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+Shift+V"));
    // A bar with nothing after it is cut from the text but clears no shortcut: Ctrl+Shift+V stays.
    SetMenuItemCaption(item, "Page|");
    EXPECT_EQ(item.text(), "Page");
    EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+Shift+V"));
}

}  // namespace
}  // namespace zk::test
