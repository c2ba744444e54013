// How the program ends when the system ends it.
#include "platform/termination.h"

#include <unistd.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "platform/font_outlines.h"
#include "support/test_desktop.h"

namespace zk {
namespace {

// Qt exits from within the event loop when its connection to the display breaks. The thread that read the fonts waits
// on an object that lives as long as the program, and taking that apart under it hung the process; now the process ends
// at once, with a failure. The alarm ends a process that hangs.
TEST(TerminationDeathTest, AnExitFromWithinTheLoopEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            constexpr unsigned HungAfterSeconds = 20;
            alarm(HungAfterSeconds);
            StartReadingFontConfiguration();
            const test::TestDesktop desktop;
            StartReadingInstalledFonts();
            EndAtOnceOnAnExitFromTheLoop();
            QTimer::singleShot(100, [] { std::exit(EXIT_SUCCESS); });
            QApplication::exec();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "");
}

}  // namespace
}  // namespace zk
