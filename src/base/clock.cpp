/*
 * Reads the local clock, packs it to the minute into 32 bits, and turns such stamps into minute
 * counts that can be subtracted. Seconds are lost in packing, so the elapsed times that are shown
 * work on seconds of the day instead, apart from the stamps.
 */
#include "base/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "base/text/lines.h"

namespace zk {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

struct BitField {
    int shift;
    int width;

    constexpr PackedTime Mask() const { return (1U << width) - 1; }
    // The mask keeps a value too large for its field from spilling into the next one: a minute of
    // 64 is stored as 0.
    constexpr PackedTime Pack(int value) const { return (value & Mask()) << shift; }
    constexpr int Unpack(PackedTime stamp) const { return static_cast<int>(stamp >> shift & Mask()); }
};

constexpr BitField Minute{0, 6};
constexpr BitField Hour{6, 5};
constexpr BitField DayOfYear{11, 9};
// The year lies in the highest bits and the minute in the lowest, so stamps compare as plain
// numbers in order of time.
constexpr BitField Year{20, 12};

}  // namespace

ClockParts GetClockParts() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, {local.tm_hour, local.tm_min, local.tm_sec}};
}

bool LeapYearTest(int year) { return std::chrono::year(year).is_leap(); }

int DaysInMonth(int month, int year) {
    if (month < 1 || month > 12) return 0;
    const std::chrono::day last = (std::chrono::year(year) / month / std::chrono::last).day();
    return static_cast<int>(static_cast<unsigned>(last));
}

PackedTime PackTimeStamp(const ClockParts& clock) {
    int day = clock.day;
    // Adds the lengths of the months before this one: 1 March 2024 is day 1 + 31 + 29 = 61.
    for (int month = 1; month < clock.month; ++month) day += DaysInMonth(month, clock.year);
    return Year.Pack(clock.year) | DayOfYear.Pack(day) | Hour.Pack(clock.time.hour) | Minute.Pack(clock.time.minute);
}

UnpackedTime UnpackTimeStamp(PackedTime stamp) {
    return {Year.Unpack(stamp), DayOfYear.Unpack(stamp), Hour.Unpack(stamp), Minute.Unpack(stamp)};
}

PackedTime GetTimeStamp() { return PackTimeStamp(GetClockParts()); }

std::int64_t TimeStampMinutes(PackedTime stamp) {
    const auto [year, dayOfYear, hour, minute] = UnpackTimeStamp(stamp);
    // Counts the leap days of the years before this one, for 2024 505 - 20 + 5 = 490. A leap day
    // in the year itself is already in dayOfYear.
    const int leapDays = (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
    const std::int64_t days = 365 * year + leapDays + dayOfYear + 1;
    return (24 * days + hour) * 60 + minute;
}

std::int64_t TimeDiff(PackedTime later, PackedTime earlier) {
    return TimeStampMinutes(later) - TimeStampMinutes(earlier);
}

int CompareTimeValues(double a, double b) {
    constexpr double Millisecond = 0.001 / SecondsPerDay;
    if (std::abs(b - a) < Millisecond) return 0;
    return b >= a ? 1 : -1;
}

int SecondsOfDay(TimeOfDay time) { return (time.hour * 60 + time.minute) * 60 + time.second; }

TimeOfDay SplitSeconds(int seconds) { return {seconds / 3600, seconds / 60 % 60, seconds % 60}; }

int GetSecondsNow() { return SecondsOfDay(GetClockParts().time); }

// A start later than now means that midnight has passed: from 86390 to 10 is -86380 + 86400 = 20
// seconds.
int SecondsSince(int start, int now) { return now - start + (now < start ? SecondsPerDay : 0); }

std::string FormatElapsed(int seconds) {
    const auto [hour, minute, second] = SplitSeconds(seconds);
    // Two digits are the least width, not the most: 360000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
}

void WrtElapsedTime(int seconds, Msg message) { WrtReport(GetMsg(message) + FormatElapsed(seconds)); }

}  // namespace zk
