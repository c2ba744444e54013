// SketchUp models through the menus: this system has no SketchUp SDK, and its items say so.
#include <gmock/gmock.h>

#include <QAction>
#include <QMenu>

#include "driver/driver.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(SketchUp, TheExportItemIsDisabledAndSaysWhy) {
    Driver app;
    app.Line({0, 0}, {10, 0});
    MenuBar& menus = app.Window().Menus();
    Q_EMIT menus.FindMenuItem("mFile")->menu()->aboutToShow();
    const QAction& item = *menus.FindMenuItem("mExportskp");
    EXPECT_FALSE(item.isEnabled());
    EXPECT_EQ(item.statusTip(), "SketchUp files can't be read or written on this system.");
    EXPECT_THROW(app.Menu("mExportskp"), std::exception);
}

}  // namespace
}  // namespace zk::test
