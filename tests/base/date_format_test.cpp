/*
 * Formats fixed dates through FormatDateTime and compares the text, with a DateLocale supplying
 * the separator and the short date form. WeekdayOf is checked on its own against known dates.
 */
#include "base/date_format.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

// Tuesday, 5 March 2024, 14:07:09
constexpr ClockParts Afternoon{2024, 3, 5, {14, 7, 9}};

TEST(DateFormat, WritesEachLetterAsItsFieldOfTheDate) {
    DateLocale locale;
    // Differs from the default slash, so the dots in the results show that the locale is used.
    locale.dateSeparator = '.';
    // An am/pm mark later in the format turns the hour before it to the twelve-hour clock: 14
    // becomes 2. Quoted text is copied as it is, and a quote left open runs to the end.
    const struct {
        std::string_view format;
        std::string_view written;
    } cases[] = {
        {"d/m/yy", "5.3.24"},        {"dd/mm/yyyy", "05.03.2024"},
        {"ddd dddd", "Tue Tuesday"}, {"mmm MMMM", "Mar March"},
        {"h:nn:ss", "14:07:09"},     {"hh:mm", "14:07"},  // minutes after an hour
        {"h:nn ampm", "2:07 PM"},    {"h:nn am/pm", "2:07 pm"},
        {"H:NN A/P", "2:07 P"},      {"'dd' \"mm\" yyyy", "dd mm 2024"},
        {"ddddd", "05.03.2024"},     {"dddddd", "Tuesday, 5 March 2024"},
        {"t|tt", "14:07|14:07:09"},  {"c", "05.03.2024 14:07:09"},
        {"'open", "open"},           {"#x", "#x"},
    };
    for (const auto& [format, written] : cases) EXPECT_EQ(FormatDateTime(format, Afternoon, locale), written) << format;
}

TEST(DateFormat, CountsNoonAndMidnightAsTwelve) {
    EXPECT_EQ(FormatDateTime("h ampm", {2024, 3, 5, {0, 0, 0}}, DateLocale{}), "12 AM");
    EXPECT_EQ(FormatDateTime("h ampm", {2024, 3, 5, {12, 30, 0}}, DateLocale{}), "12 PM");
    // At midnight exactly, "c" writes the date alone.
    EXPECT_EQ(FormatDateTime("c", {2024, 3, 5}, DateLocale{}), "05/03/2024");
}

TEST(DateFormat, FindsTheWeekday) {
    // Days count from Sunday as 0 to Saturday as 6, so this Tuesday is 2.
    EXPECT_EQ(WeekdayOf(2024, 3, 5), 2);
    EXPECT_EQ(WeekdayOf(2000, 1, 1), 6);
    EXPECT_EQ(WeekdayOf(2023, 1, 1), 0);
    EXPECT_EQ(WeekdayOf(2024, 2, 29), 4);
}

TEST(DateFormat, DoesNotFollowALocaleThatNamesItsOwnForms) {
    DateLocale locale;
    locale.shortDate = "ddddd|d";
    // The inner "ddddd" writes nothing instead of expanding itself without end; only "|" and the
    // day remain.
    EXPECT_EQ(FormatDateTime("ddddd", Afternoon, locale), "|5");
}

}  // namespace
}  // namespace zk
