/*
 * Turns a format string into text in one pass from left to right. FormatDateTime makes a Writer,
 * whose Write hands the rest of the format to Token again and again; Token appends to the output
 * and answers how many characters to skip. The locale's own forms are written by a second Writer
 * one level deeper, which shares the time and locale but keeps its own state. WeekdayOf works from
 * the numbers alone and gives the index into the locale's day names.
 */
#include "base/date_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace zk {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Only `text` is lowered, so `with` must be given in lower case or it never matches.
bool StartsNoCase(std::string_view text, std::string_view with) {
    if (text.size() < with.size()) return false;
    return std::ranges::equal(text.substr(0, with.size()), with, [](char a, char b) { return Lower(a) == b; });
}

// Whether the hours count to 12: when the format says which half of the day it is.
bool TwelveHours(std::string_view format) {
    // The whole format is searched before anything is written, because the hour usually stands
    // before the marker that changes it.
    std::string lower(format);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower.find("am/pm") != lower.npos || lower.find("a/p") != lower.npos || lower.find("ampm") != lower.npos;
}

// The locale's own forms are themselves formats, but theirs may not name them again.
constexpr int MostNesting = 1;

// Holds references to the time and the locale, so both must outlive it. Each Writer serves one
// Write call: the output is moved out at the end and `afterHour_` is not reset.
class Writer {
public:
    Writer(const ClockParts& when, const DateLocale& locale, int depth) : when_(when), locale_(locale), depth_(depth) {}

    std::string Write(std::string_view format) {
        twelve_ = TwelveHours(format);
        std::size_t i = 0;
        while (i < format.size()) i += Token(format.substr(i));
        return std::move(out_);
    }

private:
    // Writes the token at the start of `rest`, and answers how many characters it took.
    std::size_t Token(std::string_view rest) {
        const char c = Lower(rest[0]);
        const std::size_t run = RunOf(rest);
        switch (c) {
        case '"':
        case '\'': return Quoted(rest);
        case 'c':
            Nested(locale_.shortDate);
            // At exactly midnight the time equals the default one, and "c" writes the date alone.
            if (when_.time != TimeOfDay{}) {
                out_ += ' ';
                Nested(locale_.longTime);
            }
            return 1;
        // A run longer than six is split: the first six letters are the long date, and the next
        // call of Token starts afresh on what is left.
        case 'd': Day(std::min<std::size_t>(run, 6)); return std::min<std::size_t>(run, 6);
        case 'm': return Month(std::min<std::size_t>(run, 4));
        case 'y':
            afterHour_ = false;
            if (run <= 2) {
                out_ += fmt::format("{:02d}", when_.year % 100);
            } else {
                out_ += fmt::format("{:04d}", when_.year);
            }
            // The whole run is taken, however long, so "yyyyyy" is still one year of four digits.
            return run;
        case 'h': {
            int hour = when_.time.hour;
            // Hours 0 and 12 both become 12, and 13 becomes 1.
            if (twelve_) hour = hour % 12 == 0 ? 12 : hour % 12;
            Number(hour, run);
            afterHour_ = true;
            return std::min<std::size_t>(run, 2);
        }
        case 'n': Number(when_.time.minute, run); return std::min<std::size_t>(run, 2);
        case 's': Number(when_.time.second, run); return std::min<std::size_t>(run, 2);
        case 't': Nested(run >= 2 ? locale_.longTime : locale_.shortTime); return std::min<std::size_t>(run, 2);
        case 'a': return Half(rest);
        case '/': out_ += locale_.dateSeparator; return 1;
        case ':': out_ += locale_.timeSeparator; return 1;
        default: out_ += rest[0]; return 1;
        }
    }

    static std::size_t RunOf(std::string_view rest) {
        const char c = Lower(rest[0]);
        // Case is ignored within a run too, so "Mm" counts as two.
        std::size_t n = 1;
        while (n < rest.size() && Lower(rest[n]) == c) ++n;
        return n;
    }

    std::size_t Quoted(std::string_view rest) {
        const std::size_t end = rest.find(rest[0], 1);
        // Without a closing quote, everything up to the end of the format is copied as text.
        if (end == rest.npos) {
            out_ += rest.substr(1);
            return rest.size();
        }
        out_ += rest.substr(1, end - 1);
        return end + 1;
    }

    void Nested(std::string_view format) {
        // At the deepest level a locale form is dropped without a trace. This ends the recursion
        // when, say, the short date itself contains "ddddd" or "c".
        if (depth_ >= MostNesting) return;
        out_ += Writer(when_, locale_, depth_ + 1).Write(format);
    }

    void Number(int value, std::size_t run) { out_ += run >= 2 ? fmt::format("{:02d}", value) : std::to_string(value); }

    void Day(std::size_t run) {
        afterHour_ = false;
        const int weekday = WeekdayOf(when_.year, when_.month, when_.day);
        switch (run) {
        case 1: out_ += std::to_string(when_.day); break;
        case 2: out_ += fmt::format("{:02d}", when_.day); break;
        case 3: out_ += locale_.shortDays.at(weekday); break;
        case 4: out_ += locale_.longDays.at(weekday); break;
        case 5: Nested(locale_.shortDate); break;
        default: Nested(locale_.longDate); break;
        }
    }

    std::size_t Month(std::size_t run) {
        // The flag survives separators, quoted text, "n" and "s", and is cleared by a day, a year
        // or this use. At 9:05, "h:m m" in March gives "9:5 3": the first "m" is minutes, the
        // second the month.
        if (afterHour_) {
            afterHour_ = false;
            Number(when_.time.minute, run);
            return std::min<std::size_t>(run, 2);
        }
        // The clamp keeps the name lookup inside the twelve entries, so month 0 gets January's
        // name. The numeric forms write the month unclamped.
        const auto index = static_cast<std::size_t>(std::clamp(when_.month, 1, 12) - 1);
        switch (run) {
        case 1: out_ += std::to_string(when_.month); break;
        case 2: out_ += fmt::format("{:02d}", when_.month); break;
        case 3: out_ += locale_.shortMonths.at(index); break;
        default: out_ += locale_.longMonths.at(index); break;
        }
        return run;
    }

    // "am/pm" and "a/p" keep the case in which they are written; "ampm" is the locale's.
    std::size_t Half(std::string_view rest) {
        const bool pm = when_.time.hour >= 12;
        if (StartsNoCase(rest, "am/pm")) {
            out_ += pm ? rest.substr(3, 2) : rest.substr(0, 2);
            return 5;
        }
        if (StartsNoCase(rest, "a/p")) {
            out_ += pm ? rest[2] : rest[0];
            return 3;
        }
        if (StartsNoCase(rest, "ampm")) {
            out_ += pm ? locale_.pm : locale_.am;
            return 4;
        }
        // An "a" that starts none of the three markers is an ordinary letter.
        out_ += rest[0];
        return 1;
    }

    const ClockParts& when_;
    const DateLocale& locale_;
    int depth_;
    bool twelve_ = false;
    bool afterHour_ = false;  // so that the "m" of "h:m" is read as minutes
    std::string out_;
};

}  // namespace

DateLocale& DesktopDateLocale() {
    // One object for the whole program: what is changed through the reference shows in each later
    // FormatDateTime called without a locale.
    static DateLocale locale;
    return locale;
}

std::string FormatDateTime(std::string_view format, const ClockParts& when, const DateLocale& locale) {
    return Writer(when, locale, 0).Write(format);
}

int WeekdayOf(int year, int month, int day) {
    // Zeller's congruence, turned to count from Sunday.
    if (month < 3) {
        // January and February count as months 13 and 14 of the year before, which puts the leap
        // day at the end of the counted year.
        month += 12;
        year -= 1;
    }
    const int k = year % 100;
    const int j = year / 100;
    // For 1 March 2024 the sum is 1 + 10 + 24 + 6 + 5 + 100 = 146, and 146 % 7 = 6 is Friday; the
    // next line turns it into 5, Friday counted from Sunday.
    const int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;  // 0 is Saturday
    return (h + 6) % 7;
}

}  // namespace zk
