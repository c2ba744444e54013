#include "mainwindow/appearance.h"

#include <gmock/gmock.h>

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "driver/driver.h"
#include "mainwindow/main_window.h"

namespace zk {
namespace {

// The main window has the palette before its widgets are made, and the rest of the program after: each, in the window
// or a window of its own, made before the palette or after, is in the program's colours.
TEST(ProgramPalette, ColoursTheWindowWhatItHoldsAndEveryOtherWindow) {
    test::Driver app;
    TfVastel& window = app.Window();
    QDialog later(&window);
    const struct {
        const char* what;
        const QWidget* widget;
    } cases[] = {
        {"the main window", &window},       {"a toolbar", window.findChild<QToolBar*>("TBStandard")},
        {"the menu bar", window.menuBar()}, {"a pull-down menu", window.menuBar()->actions().front()->menu()},
        {"a dialog made later", &later},
    };
    const QPalette program = ProgramPalette();
    for (const auto& [what, widget] : cases) {
        ASSERT_NE(widget, nullptr) << what;
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Highlight}) {
            EXPECT_EQ(widget->palette().color(role), program.color(role)) << what << ", role " << role;
        }
    }
}

}  // namespace
}  // namespace zk
