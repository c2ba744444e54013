// The quick end of a run, in a process of its own for each case.
#include "app/process_end.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QTimer>

#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "driver/driver.h"
#include "mainwindow/views/multi_views.h"

namespace zk::test {
namespace {

TEST(EndingQuickly, WritesTheOutputAndEndsWithTheCodeGiven) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static char held[256];
            std::setvbuf(stderr, held, _IOFBF, sizeof held);
            std::fputs("the last words", stderr);
            EndProcessQuickly(3);
            std::exit(LookingForLeaks ? 3 : 99);  // the usual end, which writes what is held too
        },
        testing::ExitedWithCode(3), "the last words");
}

TEST(EndingQuickly, LeavesAnOpenDrawingToTheUsualEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            {
                Driver app;  // in a drawing
                EndProcessQuickly(3);
            }
            std::exit(7);
        },
        testing::ExitedWithCode(7), "");
}

// What the windows would write as they are taken apart is written before a quick end can skip it.
TEST(EndingQuickly, FindsTheRecentFilesAndTheMultiViewWindowsAlreadyKept) {
    Driver app;
    app.Save();
    EXPECT_EQ(FilePath(Read_Ini_String("Recent File List", "FILE1")), app.PathOf("plan.qaf"));

    for (int index = 0; index < MultiViewCount; ++index) MultiViews()->Window(index).setVisible(index == 2);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    const Result<TZKIniFile> layout = TZKIniFile::Load(GetToolbarsGuiFileName());
    ASSERT_TRUE(layout);
    for (int index = 0; index < MultiViewCount; ++index) {
        EXPECT_EQ(layout->ReadBool(fmt::format("TBMView{}", index), "WindowOn", true), index == 2) << index;
    }
}

}  // namespace
}  // namespace zk::test
