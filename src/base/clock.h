// The local time, the packed time stamps that drawings keep, and elapsed times.
#pragma once

#include <cstdint>
#include <string>

#include "base/message.h"

namespace zk {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const TimeOfDay&) const = default;
};

struct ClockParts {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    TimeOfDay time;
};

ClockParts GetClockParts();

bool LeapYearTest(int year);
// 0 for a month that does not exist.
int DaysInMonth(int month, int year);

// From the lowest bit: 6 bits of minute, 5 of hour, 9 of day in the year, and 12 of year.
using PackedTime = std::uint32_t;

struct UnpackedTime {
    int year = 0;
    int dayOfYear = 0;  // from 1
    int hour = 0;
    int minute = 0;

    bool operator==(const UnpackedTime&) const = default;
};

PackedTime PackTimeStamp(const ClockParts& clock);
UnpackedTime UnpackTimeStamp(PackedTime stamp);
PackedTime GetTimeStamp();

// Minutes since a day before the year 1.
std::int64_t TimeStampMinutes(PackedTime stamp);
// The minutes by which `later` follows `earlier`.
std::int64_t TimeDiff(PackedTime later, PackedTime earlier);

// For times counted in days: 1 when b is later than a, -1 when it is earlier, 0 within a millisecond.
int CompareTimeValues(double a, double b);

int SecondsOfDay(TimeOfDay time);
// The hours may exceed a day.
TimeOfDay SplitSeconds(int seconds);
int GetSecondsNow();
// Between two seconds of the day, with at most one midnight between them.
int SecondsSince(int start, int now = GetSecondsNow());

// "01:02:05"
std::string FormatElapsed(int seconds);
void WrtElapsedTime(int seconds, Msg message);

}  // namespace zk
