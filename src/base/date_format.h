// Dates and times written by a format of letters: "dd.mm.yyyy", "h:nn ampm", "dddd". The desktop supplies the names
// of days and months and its own short and long forms.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace zk {

// The desktop's way of writing dates, in the format letters below. Until the desktop fills it in: English names, day
// before month.
struct DateLocale {
    std::array<std::string, 7> shortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> longDays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 12> shortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> longMonths{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::string am = "AM";
    std::string pm = "PM";
    std::string shortDate = "dd/mm/yyyy";        // "ddddd"
    std::string longDate = "dddd, d mmmm yyyy";  // "dddddd"
    std::string shortTime = "hh:nn";             // "t"
    std::string longTime = "hh:nn:ss";           // "tt"
    char dateSeparator = '/';
    char timeSeparator = ':';
};

DateLocale& DesktopDateLocale();

// The letters, in either case:
//   d dd ddd dddd   day of the month, with two digits, short and long weekday name
//   ddddd dddddd    the short and the long date of the locale
//   m mm mmm mmmm   month, with two digits, short and long name; after an hour, minutes instead
//   yy yyyy         year
//   h hh n nn s ss  hour, minute and second, with two digits when doubled
//   t tt c          the short and the long time; the short date and the long time
//   am/pm a/p ampm  the half of the day, as written or as the locale says; the hours before it count to 12
//   / :             the locale's separators
//   "..." '...'     as it stands
// Anything else is copied.
std::string FormatDateTime(std::string_view format, const ClockParts& when, const DateLocale& locale);
inline std::string FormatDateTime(std::string_view format, const ClockParts& when) {
    return FormatDateTime(format, when, DesktopDateLocale());
}

// 0 for Sunday.
int WeekdayOf(int year, int month, int day);

}  // namespace zk
