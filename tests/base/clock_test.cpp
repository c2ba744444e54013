/*
 * Checks packed time stamps, the minutes between two of them, and the measuring, writing and
 * comparing of elapsed time.
 */
#include "base/clock.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(Clock, PacksAStampAsDrawingsStoreIt) {
    const PackedTime stamp = PackTimeStamp({2006, 2, 1, {14, 30, 59}});
    EXPECT_EQ(stamp & 0xFFFF, 30 + 64 * 14);
    EXPECT_EQ(stamp >> 16, 1 + 16 * 2006);
    // The day is counted within the year, 31 + 1 = 32 for 1 February, and the 59 seconds are lost
    // in packing.
    EXPECT_EQ(UnpackTimeStamp(stamp), (UnpackedTime{2006, 32, 14, 30}));
}

TEST(Clock, CountsMinutesAcrossLeapDaysAndYears) {
    // 2000 has a 29 February and 2100 has none, hence two days against one.
    const struct {
        ClockParts earlier, later;
        int minutes;
    } cases[] = {
        {{2000, 2, 28}, {2000, 3, 1}, 2 * 1440},
        {{2100, 2, 28}, {2100, 3, 1}, 1440},
        {{2024, 12, 31, {23, 59}}, {2025, 1, 1, {0, 1}}, 2},
    };
    for (const auto& [earlier, later, minutes] : cases) {
        EXPECT_EQ(TimeDiff(PackTimeStamp(later), PackTimeStamp(earlier)), minutes) << later.year;
    }
}

TEST(Clock, MeasuresAndWritesElapsedTime) {
    // The count runs past midnight: 86400 - 86000 + 400 = 800.
    EXPECT_EQ(SecondsSince(86000, 400), 800);
    EXPECT_EQ(FormatElapsed(3725), "01:02:05");
    EXPECT_EQ(FormatElapsed(360000), "100:00:00");
    // Values are in days; half a millisecond apart still counts as equal, two milliseconds do not.
    EXPECT_EQ(CompareTimeValues(40000, 40000 + 0.0005 / 86400), 0);
    EXPECT_EQ(CompareTimeValues(40000, 40000 + 0.002 / 86400), 1);
}

}  // namespace
}  // namespace zk
