#include "platform/font_outlines.h"

#include <gmock/gmock.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <chrono>
#include <cstdlib>
#include <future>

#include "support/own_process.h"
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

// A font handed to the thread to measure before the desktop's font, which never comes, is measured as the application
// waits for the thread, rather than the wait for it hanging the process.
TEST(InstalledFontFamiliesDeathTest, AFontHandedBeforeTheDesktopsIsMeasuredByTheWait) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartReadingFontConfiguration();
            const test::TestDesktop desktop;
            const std::shared_future<FontLineMetrics> measured = MeasureFontAside(QFont("Arial", 11), 96);
            WaitForInstalledFonts();
            std::_Exit(measured.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Work handed to the thread runs after the fonts, in order, and before the application has waited for the thread; what
// is handed after that is left to the caller.
TEST(InstalledFontFamiliesDeathTest, WorkHandedAfterTheFontsRunsBeforeTheWaitEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartReadingFontConfiguration();
            const test::TestDesktop desktop;
            StartReadingInstalledFonts();
            std::vector<int> done;  // by the thread, read here once it has been waited for
            const bool first = RunAfterFontReading([&] { done.push_back(1); });
            const bool second = RunAfterFontReading([&] { done.push_back(2); });
            const bool families = !InstalledFontFamilies().empty();
            WaitForInstalledFonts();
            const bool late = RunAfterFontReading([] {});
            std::_Exit(first && second && families && done == std::vector{1, 2} && !late ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A font measured aside, by the thread that read the fonts or by one of its own once that one has been waited for,
// measures as the main thread measures it.
TEST(InstalledFontFamiliesDeathTest, FontsMeasuredAsideMeasureAsHere) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartReadingFontConfiguration();
            const test::TestDesktop desktop;
            StartReadingInstalledFonts();
            QFont font("Arial", 11);
            font.setBold(true);
            constexpr int Dpi = 96;
            const auto here = [&] {
                QImage device(1, 1, QImage::Format_Mono);
                device.setDotsPerMeterY(qRound(Dpi / 0.0254));
                const QFontMetrics metrics(font, &device);
                return std::pair(metrics.averageCharWidth(), metrics.lineSpacing());
            };
            const auto aside = [&] {
                const FontLineMetrics measured = MeasureFontAside(font, Dpi).get();
                return std::pair(measured.averageCharWidth, measured.lineSpacing);
            };
            const auto byTheReader = aside();
            WaitForInstalledFonts();
            const auto byItsOwn = aside();
            std::_Exit(byTheReader == here() && byItsOwn == byTheReader && byItsOwn.second > 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Each thread that read or measured fonts keeps fonts of its own, which it takes apart as it ends, after it has handed
// over what it did: the wait lasts until it has ended, so that none is still taking them apart as the application goes.
TEST(InstalledFontFamiliesDeathTest, TheWaitEndsOnceEveryThreadThatUsedFontsHasEnded) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int before = test::ThreadsOfOurs();
            StartReadingFontConfiguration();
            const test::TestDesktop desktop;
            const int withTheDesktop = test::ThreadsOfOurs() - 1;
            StartReadingInstalledFonts();
            const bool read = !InstalledFontFamilies().empty();
            const bool measured = MeasureFontAside(QFont("Arial", 11), 96).get().lineSpacing > 0;
            WaitForInstalledFonts();
            const bool measuredAlone = MeasureFontAside(QFont("Arial", 12), 96).get().lineSpacing > 0;
            WaitForInstalledFonts();
            std::_Exit(read && measured && measuredAlone && before >= 1 && test::ThreadsOfOurs() == withTheDesktop ? 0
                                                                                                                   : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zk
