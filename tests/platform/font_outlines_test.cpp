#include "platform/font_outlines.h"

#include <gmock/gmock.h>

#include "support/test_desktop.h"

namespace zk {
namespace {

// A start reads the fonts on threads of their own, the configuration before the desktop exists.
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

}  // namespace
}  // namespace zk
