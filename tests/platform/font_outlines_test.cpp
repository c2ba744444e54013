#include "platform/font_outlines.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/test_desktop.h"

namespace zk {
namespace {

// A start reads the fonts on a thread of its own, the configuration before the desktop exists.
TEST(InstalledFontFamilies, ReadEarlyAreWhatAPlainReadFinds) {
    StartReadingFontConfiguration();
    const test::TestDesktop desktop;
    StartReadingInstalledFonts();
    const std::vector<std::string> early = InstalledFontFamilies();
    const std::vector<std::string> plain = InstalledFontFamilies();
    EXPECT_THAT(plain, testing::Contains("Arial"));
    EXPECT_EQ(early, plain);
    WaitForInstalledFonts();  // as the application does before it goes
}

// The thread that reads the configuration waits for the desktop's font; where the application never hands it one, as
// when it fails to start, the wait before it goes ends the thread rather than hanging the process.
TEST(InstalledFontFamiliesDeathTest, ReadingEndsWhereTheDesktopNeverAsks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, where nothing has read them yet
    EXPECT_EXIT(
        {
            StartReadingFontConfiguration();
            WaitForInstalledFonts();
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zk
