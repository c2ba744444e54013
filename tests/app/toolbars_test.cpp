/*
 * Walks the menu bar and the toolbars of the main window, first without a drawing and then with a
 * new one, and looks for offered commands that lack a caption, a hint, an icon or a handler. The
 * checks add a line for each fault to one shared list instead of failing on the spot, so a single
 * run reports them together. Submenus are walked by recursion, and a toolbar button with a menu
 * hands it to the same walk, which then asks for icons too.
 */
#include <gmock/gmock.h>

#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "driver/driver.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/toolbars/painted_toolbar.h"

namespace zk::test {
namespace {

using ::testing::IsEmpty;

// Whether anything listens to an action besides the buttons that show it, each of which tells its toolbar of a
// trigger: only a QObject may ask.
struct ActionProbe : QAction {
    static bool HasHandler(const QAction& item) {
        // A painted toolbar without button widgets counts as one button itself, since it then has
        // no QToolButton to be counted.
        const auto buttons = std::ranges::count_if(item.associatedObjects(), [](const QObject* shown) {
            const auto* painted = dynamic_cast<const PaintedToolbar*>(shown);
            return qobject_cast<const QToolButton*>(shown) != nullptr || (painted && !painted->ShowsButtonWidgets());
        });
        // QObject keeps receivers protected; naming it through ActionProbe gives a member pointer
        // that works on a plain QAction. With two buttons, two receivers mean no handler and three
        // mean one.
        return (item.*&ActionProbe::receivers)(SIGNAL(triggered(bool))) > buttons;
    }
};

bool Offered(const QAction& action) {
    return action.isVisible() && action.isEnabled() && !action.isSeparator() &&
           !qobject_cast<const QWidgetAction*>(&action);
}

// The object name stands in for an empty caption, so that a fault about the caption can still be
// traced to its action.
std::string Describe(const QString& place, const QAction& action) {
    return (place + " > " + (action.text().isEmpty() ? action.objectName() : action.text())).toStdString();
}

// What is wrong with each item that can be chosen, through all submenus.
void CheckMenu(const QString& place, QMenu& menu, bool needsIcon, std::vector<std::string>& faults) {
    // The menu is never opened here, so the signal is sent by hand, before the actions are read,
    // for listeners that fill or update the menu.
    Q_EMIT menu.aboutToShow();
    for (QAction* action : menu.actions()) {
        if (!Offered(*action)) continue;
        const std::string name = Describe(place, *action);
        if (action->text().remove('&').trimmed().isEmpty()) faults.push_back(name + ": no caption");
        if (action->statusTip().isEmpty() && action->toolTip() == action->text()) faults.push_back(name + ": no hint");
        if (needsIcon && action->icon().isNull()) faults.push_back(name + ": no icon");
        if (action->menu()) {
            CheckMenu(place + " > " + action->text(), *action->menu(), needsIcon, faults);
        } else if (!ActionProbe::HasHandler(*action)) {
            faults.push_back(name + ": does nothing");
        }
    }
}

// Returns how many buttons it looked at.
int CheckToolbars(TfVastel& window, std::vector<std::string>& faults) {
    int checked = 0;
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isHidden()) continue;
        const bool textButtons = bar->objectName() == "TBSwothludfb";
        const auto* painted = dynamic_cast<const PaintedToolbar*>(bar);
        for (QAction* action : bar->actions()) {
            // A painted toolbar is asked for the button's geometry, as there may be no widget to
            // ask.
            const bool shown = painted ? painted->ButtonGeometry(action).isValid()
                                       : bar->widgetForAction(action) && bar->widgetForAction(action)->isVisibleTo(bar);
            if (!shown || !Offered(*action)) continue;
            ++checked;
            const std::string name = Describe(bar->windowTitle(), *action);
            if (action->text().trimmed().isEmpty()) faults.push_back(name + ": no caption");
            if (action->toolTip().trimmed().isEmpty()) faults.push_back(name + ": no hint");
            if (!textButtons && action->icon().isNull()) faults.push_back(name + ": no icon");
            if (action->menu()) {
                CheckMenu(bar->windowTitle() + " > " + action->text(), *action->menu(), true, faults);
            } else if (!ActionProbe::HasHandler(*action)) {
                faults.push_back(name + ": does nothing");
            }
        }
    }
    return checked;
}

void CheckMenuBar(TfVastel& window, std::vector<std::string>& faults) {
    for (QAction* top : window.Menus().actions()) {
        if (top->isVisible() && top->menu()) CheckMenu(top->text(), *top->menu(), false, faults);
    }
}

TEST(EveryCommand, ThatCanBeChosenHasACaptionAHintAnIconAndAHandler) {
    Driver app({.newDrawing = false});
    std::vector<std::string> faults;
    CheckMenuBar(app.Window(), faults);
    // The lower bound on the count keeps an empty walk from passing as faultless.
    EXPECT_GT(CheckToolbars(app.Window(), faults), 20);
    EXPECT_THAT(faults, IsEmpty()) << "without a drawing";

    faults.clear();
    app.New("plan.qaf");
    CheckMenuBar(app.Window(), faults);
    EXPECT_GT(CheckToolbars(app.Window(), faults), 60);
    EXPECT_THAT(faults, IsEmpty()) << "with a drawing";
}

}  // namespace
}  // namespace zk::test
