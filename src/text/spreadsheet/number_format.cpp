/*
 * Turns a cell's number into the text that its format code shows. FormatCellNumber splits the code
 * into sections, picks one by the value's sign, breaks it into tokens and hands them to the date
 * formatter if a date part is among them, else to the number formatter. The number path reads all
 * tokens into a NumberShape before it writes, because rounding, scaling and grouping depend on
 * placeholders further on. The date path splits the value into whole days and seconds and turns
 * the days into a calendar date. Nothing is kept between calls; sections are views into the
 * caller's code, while tokens own their text.
 */
#include "text/spreadsheet/number_format.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

#include "base/text/code_page.h"

namespace zk {
namespace {

struct BuiltIn {
    int number;
    std::string_view code;
};

// The numbers jump from 22 to 37, so an entry's position is not its number and the table has to be
// searched, not indexed. The codes are string literals, so views of them stay valid for the whole
// run.
constexpr std::array BuiltIns{
    BuiltIn{0, "General"},
    BuiltIn{1, "0"},
    BuiltIn{2, "0.00"},
    BuiltIn{3, "#,##0"},
    BuiltIn{4, "#,##0.00"},
    BuiltIn{5, "\"$\"#,##0_);(\"$\"#,##0)"},
    BuiltIn{6, "\"$\"#,##0_);[Red](\"$\"#,##0)"},
    BuiltIn{7, "\"$\"#,##0.00_);(\"$\"#,##0.00)"},
    BuiltIn{8, "\"$\"#,##0.00_);[Red](\"$\"#,##0.00)"},
    BuiltIn{9, "0%"},
    BuiltIn{10, "0.00%"},
    BuiltIn{11, "0.00E+00"},
    BuiltIn{12, "General"},  // a fraction, shown as its decimals
    BuiltIn{13, "General"},
    BuiltIn{14, "dd/mm/yyyy"},
    BuiltIn{15, "d-mmm-yy"},
    BuiltIn{16, "d-mmm"},
    BuiltIn{17, "mmm-yy"},
    BuiltIn{18, "h:mm AM/PM"},
    BuiltIn{19, "h:mm:ss AM/PM"},
    BuiltIn{20, "h:mm"},
    BuiltIn{21, "h:mm:ss"},
    BuiltIn{22, "dd/mm/yyyy h:mm"},
    BuiltIn{37, "#,##0_);(#,##0)"},
    BuiltIn{38, "#,##0_);[Red](#,##0)"},
    BuiltIn{39, "#,##0.00_);(#,##0.00)"},
    BuiltIn{40, "#,##0.00_);[Red](#,##0.00)"},
    BuiltIn{41, "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)"},
    BuiltIn{42, "_(\"$\"* #,##0_);_(\"$\"* (#,##0);_(\"$\"* \"-\"_);_(@_)"},
    BuiltIn{43, "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)"},
    BuiltIn{44, "_(\"$\"* #,##0.00_);_(\"$\"* (#,##0.00);_(\"$\"* \"-\"??_);_(@_)"},
    BuiltIn{45, "mm:ss"},
    BuiltIn{46, "[h]:mm:ss"},
    BuiltIn{47, "mm:ss.0"},
    BuiltIn{48, "##0.0E+0"},
    BuiltIn{49, "@"},
};

// Point, Comma and Exponent are kept apart from Literal because ShapeOf needs to know where they
// stand; the date formatter writes them out as plain characters.
enum class Part { Literal, Digit, Point, Comma, Percent, Exponent, Date, AmPm, General, Text };

struct Token {
    Part part;
    std::string text;  // a literal's characters, a digit's placeholder, a date part's letters, an exponent's sign
};

// An "m" counts here whether it means a month or a minute; IsMinute settles that later from the
// neighbouring tokens.
bool IsDateLetter(char c) {
    const char lower = LowCaseChar(c);
    return lower == 'y' || lower == 'm' || lower == 'd' || lower == 'h' || lower == 's';
}

bool StartsNoCase(std::string_view text, std::size_t at, std::string_view word) {
    return at + word.size() <= text.size() && EqualNoCase(text.substr(at, word.size()), word);
}

// Reads the code from left to right, and the order of the tests matters: quoted and escaped
// characters go first so that their letters are not taken for date parts, and AM/PM goes before
// the date letters, or its "M" would become a month. A character that no test claims is kept as a
// literal.
std::vector<Token> Tokens(std::string_view code) {
    std::vector<Token> tokens;
    const auto literal = [&](std::string_view text) {
        // Neighbouring literals are joined, so a run of plain characters makes one token.
        if (!tokens.empty() && tokens.back().part == Part::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back({Part::Literal, std::string(text)});
        }
    };
    for (std::size_t at = 0; at < code.size();) {
        const char c = code[at];
        if (c == '"') {
            // A quote that is never closed takes the rest of the code as its text.
            const std::size_t end = code.find('"', at + 1);
            literal(code.substr(at + 1, (end == std::string_view::npos ? code.size() : end) - at - 1));
            at = end == std::string_view::npos ? code.size() : end + 1;
        } else if ((c == '\\' || c == '_' || c == '*') && at + 1 < code.size()) {
            // An escaped character; the room of one ("_"); a character repeated to fill the cell ("*"), which a
            // drawing cannot do.
            if (c == '\\') literal(code.substr(at + 1, 1));
            if (c == '_') literal(" ");
            at += 2;
        } else if (c == '[') {
            const std::size_t end = code.find(']', at);
            const std::string_view inside =
                code.substr(at + 1, (end == std::string_view::npos ? code.size() : end) - at - 1);
            // Elapsed hours, minutes or seconds; anything else in brackets is a colour, a condition or a locale.
            if (!inside.empty() && IsDateLetter(inside[0]))
                tokens.push_back({Part::Date, "[" + LowerCase(inside) + "]"});
            at = end == std::string_view::npos ? code.size() : end + 1;
        } else if (StartsNoCase(code, at, "General")) {
            tokens.push_back({Part::General, {}});
            at += 7;
        } else if (StartsNoCase(code, at, "AM/PM") || StartsNoCase(code, at, "A/P")) {
            const std::size_t length = StartsNoCase(code, at, "AM/PM") ? 5 : 3;
            tokens.push_back({Part::AmPm, std::string(code.substr(at, length))});
            at += length;
        } else if (c == '0' || c == '#' || c == '?') {
            tokens.push_back({Part::Digit, std::string(1, c)});
            ++at;
        } else if (c == '.') {
            tokens.push_back({Part::Point, "."});
            ++at;
        } else if (c == ',') {
            tokens.push_back({Part::Comma, ","});
            ++at;
        } else if (c == '%') {
            tokens.push_back({Part::Percent, "%"});
            ++at;
        } else if ((c == 'E' || c == 'e') && at + 1 < code.size() && (code[at + 1] == '+' || code[at + 1] == '-')) {
            // Only an "E" with a sign after it starts an exponent; the sign is kept because "E+"
            // shows a plus before positive powers and "E-" does not.
            tokens.push_back({Part::Exponent, std::string(1, code[at + 1])});
            at += 2;
        } else if (IsDateLetter(c)) {
            // A run of one letter in either case is one part, so "MMss" gives "mm" and "ss". The
            // length of the run later chooses the form, such as "d" for 5 and "dd" for 05.
            std::size_t end = at;
            while (end < code.size() && LowCaseChar(code[end]) == LowCaseChar(c)) ++end;
            tokens.push_back({Part::Date, LowerCase(code.substr(at, end - at))});
            at = end;
        } else if (c == '@') {
            tokens.push_back({Part::Text, {}});
            ++at;
        } else {
            literal(code.substr(at, 1));
            ++at;
        }
    }
    return tokens;
}

// The sections of a code, split at semicolons outside quotes: positive, negative, zero, text.
std::vector<std::string_view> Sections(std::string_view code) {
    // There is at least one section, even for an empty code, which is why callers may take front()
    // unchecked.
    std::vector<std::string_view> sections;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '"') quoted = !quoted;
        // The character after a backslash is stepped over, so an escaped quote does not open a
        // quoted text. The step can run past the end, hence the bounds test on the next line.
        if (code[at] == '\\') ++at;
        if (!quoted && at < code.size() && code[at] == ';') {
            sections.push_back(code.substr(start, at - start));
            start = at + 1;
        }
    }
    sections.push_back(code.substr(start));
    return sections;
}

bool HasDate(const std::vector<Token>& tokens) {
    for (const Token& token : tokens) {
        if (token.part == Part::Date) return true;
    }
    return false;
}

// Drops trailing zeros but leaves keepDecimals places standing, and with none to keep drops a bare
// point too: "2.50" keeping one gives "2.5", "2.00" keeping none gives "2". A text without a point
// is returned as it is, so the zeros of "100" are not touched.
std::string TrimZeros(std::string text, std::size_t keepDecimals = 0) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    while (text.size() > point + 1 + keepDecimals && text.back() == '0') text.pop_back();
    if (text.back() == '.' && keepDecimals == 0) text.pop_back();
    return text;
}

constexpr int GeneralDigits = 10;

std::string General(double value) {
    const double size = std::abs(value);
    // Whole numbers go first, which also keeps zero out of the branch for very small sizes below.
    if (size == std::floor(size) && size < 1e11) return fmt::format("{:.0f}", value);
    if (size >= 1e11 || size < 1e-9) {
        std::string text = fmt::format("{:.5E}", value);
        const std::size_t e = text.find('E');
        // Only the mantissa is trimmed, as the zeros of the exponent count: 2e11 is first
        // "2.00000E+11" and ends as "2E+11".
        return TrimZeros(text.substr(0, e)) + text.substr(e);
    }
    // Ten significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0.3.
    return fmt::format("{:.{}g}", value, GeneralDigits);
}

// Expects bare integer digits, without sign or point. A comma goes in wherever the digits still to
// come are a multiple of three: for "1234567" that is before the 2 and the 5, giving "1,234,567".
std::string Grouped(std::string digits) {
    std::string grouped;
    const std::size_t count = digits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The digits that the placeholders of a number section ask for.
struct NumberShape {
    int leastIntegerDigits = 0;
    int decimals = 0;
    // Position of the last "0" after the point: decimals up to here are shown even when zero,
    // later ones only when needed. "0.0#" has decimals 2 and leastDecimals 1, so 2 shows as "2.0"
    // and 2.25 as "2.25".
    int leastDecimals = 0;
    bool thousands = false;
    int scaleDown = 0;  // commas after the last digit: thousands each
    bool exponent = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
    int percents = 0;
};

// Collects the shape in one pass. What a digit placeholder counts towards depends on whether a
// point or an exponent has gone before it.
NumberShape ShapeOf(const std::vector<Token>& tokens) {
    NumberShape shape;
    bool afterPoint = false;
    bool afterExponent = false;
    bool digitSeen = false;
    // A comma's meaning is known only from what follows. If another integer placeholder comes, as
    // in "#,##0", it asks for grouping; commas still pending at the end, as in "0.0,,", each
    // divide by a thousand, so 1234567 shows as "1.2".
    int pendingCommas = 0;
    for (const Token& token : tokens) {
        switch (token.part) {
        case Part::Digit:
            if (pendingCommas > 0 && !afterPoint) shape.thousands = true;
            pendingCommas = 0;
            digitSeen = true;
            if (afterExponent) {
                ++shape.exponentDigits;
            } else if (afterPoint) {
                ++shape.decimals;
                if (token.text == "0") shape.leastDecimals = shape.decimals;
            } else if (token.text == "0") {
                ++shape.leastIntegerDigits;
            }
            break;
        case Part::Point: afterPoint = true; break;
        case Part::Comma:
            if (digitSeen) ++pendingCommas;
            break;
        case Part::Percent: ++shape.percents; break;
        case Part::Exponent:
            shape.exponent = true;
            shape.exponentPlus = token.text == "+";
            afterExponent = true;
            break;
        case Part::Literal:
        case Part::Date:
        case Part::AmPm:
        case Part::General:
        case Part::Text: break;
        }
    }
    shape.scaleDown = pendingCommas;
    return shape;
}

// Writes a size without its sign; the caller has already applied percents and scaling and adds the
// minus itself.
std::string Digits(double size, const NumberShape& shape) {
    if (shape.exponent) {
        // Zero has no logarithm, so its power is set to 0.
        int power = size == 0 ? 0 : static_cast<int>(std::floor(std::log10(size)));
        double mantissa = size / std::pow(10.0, power);
        std::string text = fmt::format("{:.{}f}", mantissa, shape.decimals);
        // Rounding can lift the mantissa to ten. With "0.00E+00", 99960 has power 4 and mantissa
        // 9.996, which rounds to "10.00"; the power becomes 5 and the text "1.00", giving
        // "1.00E+05".
        if (text.starts_with("10")) {
            ++power;
            text = fmt::format("{:.{}f}", mantissa / 10, shape.decimals);
        }
        text = TrimZeros(text, static_cast<std::size_t>(shape.leastDecimals));
        const std::string sign = power < 0 ? "-" : shape.exponentPlus ? "+" : "";
        return fmt::format("{}E{}{:0{}}", text, sign, std::abs(power), std::max(shape.exponentDigits, 1));
    }
    // Halves round away from zero, as the spreadsheet programs round them, not to even.
    const double scale = std::pow(10.0, shape.decimals);
    // fmt alone would turn 2.5 into "2" with no decimals; rounding first gives 3. From 1e15 on,
    // the scaled value nears the limit of exact whole numbers in a double, so it is left to fmt.
    if (size * scale < 1e15) size = std::round(size * scale) / scale;
    std::string text = fmt::format("{:.{}f}", size, shape.decimals);
    text = TrimZeros(text, static_cast<std::size_t>(shape.leastDecimals));
    const std::size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point);
    // Without a "0" before the point a zero integer part vanishes, so "#.##" shows 0.5 as ".5" and
    // "#" shows 0 as nothing.
    if (integer == "0" && shape.leastIntegerDigits == 0) integer.clear();
    while (std::ssize(integer) < shape.leastIntegerDigits) integer.insert(0, "0");
    // Grouping comes after the padding so that the added zeros are grouped too: "0,000" shows 7 as
    // "0,007".
    if (shape.thousands) integer = Grouped(integer);
    return integer + fraction;
}

std::string FormatNumberSection(double value, const std::vector<Token>& tokens, bool showSign) {
    const NumberShape shape = ShapeOf(tokens);
    // Each percent sign multiplies by 100 and each scaling comma divides by 1000, before any
    // rounding: 0.256 in "0%" becomes 25.6, then "26", and the "%" token adds its sign.
    double size = std::abs(value) * std::pow(100.0, shape.percents) / std::pow(1000.0, shape.scaleDown);
    if (!std::isfinite(size)) return "#NUM!";  // too large for its percents
    std::string out;
    bool placed = false;
    for (const Token& token : tokens) {
        switch (token.part) {
        case Part::Literal: out += token.text; break;
        case Part::General:
            out += General(showSign ? value : std::abs(value));
            showSign = false;
            break;
        case Part::Digit:
        case Part::Point:
        case Part::Comma:
        case Part::Exponent:
            // The first placeholder writes the whole number, decimals and exponent included; those
            // after it add nothing.
            if (!placed) {
                const std::string digits = Digits(size, shape);
                // A negative value that rounds to nothing but zeros gets no minus: -0.3 in "0"
                // shows "0", not "-0".
                const bool zero = digits.find_first_not_of("0.,E+-") == std::string::npos;
                if (showSign && value < 0 && !zero) out += '-';
                showSign = false;
                out += digits;
                placed = true;
            }
            break;
        case Part::Percent: out += '%'; break;
        case Part::Date:
        case Part::AmPm:
        case Part::Text: break;
        }
    }
    // Reached with the sign still due only when no token wrote a number, as in a section of plain
    // text.
    if (showSign && value < 0 && !placed) out.insert(0, "-");
    return out;
}

struct CivilDate {
    int year;
    int month;  // 1 to 12
    int day;
    int weekday;  // 0 Sunday
};

// Days from 1 January 1970 to a date of the proleptic Gregorian calendar, and back.
long DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so that the leap day falls at the end of the year and the
    // lengths of the other months follow one formula. January and February therefore belong to the
    // year before.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years or 146097 days, after which the calendar repeats. The adjustment for
    // negative years makes the division round down rather than towards zero.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 1 March of year 0 to 1 January 1970.
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(long days) {
    // The remainder lies between -6 and 6, so adding 11, which is 4 for Thursday plus 7, keeps it
    // positive before the second remainder.
    const long weekday = ((days % 7) + 11) % 7;  // 1 January 1970 was a Thursday
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    // The corrections take out the leap days passed so far, so that dividing by 365 gives a year
    // from 0 to 399 even on the era's last day.
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months since March, 0 to 11. Day 306 of the shifted year gives 10, which is January, so the
    // month becomes 1 and the year goes up by one.
    const long shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, static_cast<int>(weekday)};
}

// The workbooks of 1900 count a 29 February 1900 that never was, as the first spreadsheet programs did.
CivilDate DateOfSerial(long serial, DateSystem dates) {
    constexpr long FalseLeapDay = 60;
    if (dates == DateSystem::From1904) return CivilFromDays(DaysFromCivil(1904, 1, 1) + serial);
    // Returned by hand, as CivilFromDays cannot produce this date. Weekday 3 is Wednesday, the day
    // before Thursday 1 March 1900.
    if (serial == FalseLeapDay) return {1900, 2, 29, 3};
    if (serial < FalseLeapDay) return CivilFromDays(DaysFromCivil(1899, 12, 31) + serial);
    // After the false day the count is one ahead of the calendar, so the base moves back a day: 61
    // gives 1 March 1900, while 59, counted from 31 December, gives 28 February.
    return CivilFromDays(DaysFromCivil(1899, 12, 30) + serial);
}

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// An "m" is a minute beside an hour or a second, and a month elsewhere.
bool IsMinute(const std::vector<Token>& tokens, std::size_t at) {
    for (std::size_t before = at; before-- > 0;) {
        if (tokens[before].part != Part::Date) continue;
        if (tokens[before].text.front() == 'h' || tokens[before].text == "[h]") return true;
        break;
    }
    for (std::size_t after = at + 1; after < tokens.size(); ++after) {
        if (tokens[after].part != Part::Date) continue;
        return tokens[after].text.front() == 's';
    }
    return false;
}

constexpr long SecondsADay = 86'400;

std::string FormatDateSection(double value, const std::vector<Token>& tokens, DateSystem dates) {
    // Dates before the first day of the count, and those past any calendar, show as the number.
    if (value < 0 || value > 2'958'465.99999) return General(value);
    long serial = static_cast<long>(std::floor(value));
    long seconds = std::lround((value - static_cast<double>(serial)) * SecondsADay);
    // Rounding to whole seconds can reach a full day: 1.999999 gives 86400 seconds, which must
    // become midnight of day 2, or the hour would show as 24.
    if (seconds >= SecondsADay) {
        ++serial;
        seconds -= SecondsADay;
    }
    const CivilDate date = DateOfSerial(serial, dates);
    bool twelveHours = false;
    // Looked up before writing, because the AM/PM mark usually stands after the hour that it
    // changes.
    for (const Token& token : tokens) twelveHours = twelveHours || token.part == Part::AmPm;
    const long hour = seconds / 3600;
    const long minute = seconds / 60 % 60;
    const long second = seconds % 60;

    std::string out;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        const std::string& letters = token.text;
        switch (token.part) {
        case Part::Date:
            if (letters == "[h]") {
                // Elapsed hours include the whole days: 1.5 in "[h]:mm:ss" shows as "36:00:00".
                out += std::to_string(serial * 24 + hour);
            } else if (letters == "[m]" || letters == "[mm]") {
                out += std::to_string((serial * 24 + hour) * 60 + minute);
            } else if (letters == "[s]" || letters == "[ss]") {
                out += std::to_string(serial * SecondsADay + seconds);
            } else if (letters.front() == 'y') {
                out += letters.size() <= 2 ? fmt::format("{:02}", date.year % 100) : std::to_string(date.year);
            } else if (letters.front() == 'd') {
                const std::string_view name = DayNames[static_cast<std::size_t>(date.weekday)];
                out += letters.size() == 1   ? std::to_string(date.day)
                       : letters.size() == 2 ? fmt::format("{:02}", date.day)
                       : letters.size() == 3 ? std::string(name.substr(0, 3))
                                             : std::string(name);
            } else if (letters.front() == 'h') {
                // On the twelve-hour clock 0 and 12 both show as 12, and 13 as 1.
                const long shown = twelveHours ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                out += letters.size() == 1 ? std::to_string(shown) : fmt::format("{:02}", shown);
            } else if (letters.front() == 's') {
                out += letters.size() == 1 ? std::to_string(second) : fmt::format("{:02}", second);
            } else if (IsMinute(tokens, at)) {
                out += letters.size() == 1 ? std::to_string(minute) : fmt::format("{:02}", minute);
            } else {
                const std::string_view name = MonthNames[static_cast<std::size_t>(date.month - 1)];
                // One letter gives 3, two 03, three Mar, five the initial M, and other lengths the
                // full name.
                out += letters.size() == 1   ? std::to_string(date.month)
                       : letters.size() == 2 ? fmt::format("{:02}", date.month)
                       : letters.size() == 3 ? std::string(name.substr(0, 3))
                       : letters.size() == 5 ? std::string(name.substr(0, 1))
                                             : std::string(name);
            }
            break;
        case Part::AmPm: {
            const bool morning = hour < 12;
            out += token.text.size() == 3 ? (morning ? "A" : "P") : (morning ? "AM" : "PM");
            break;
        }
        case Part::Literal:
        case Part::Point:
        case Part::Comma:
        case Part::Percent: out += token.text; break;
        case Part::Digit:  // tenths of a second, as "ss.0" asks; they are rounded into the seconds
            out += '0';
            break;
        case Part::Exponent: out += 'E' + token.text; break;
        case Part::General: out += General(value); break;
        case Part::Text: break;
        }
    }
    return out;
}

}  // namespace

// A number that is not in the table, such as 23 to 36, gives nullopt, and the caller has to decide
// what to show.
std::optional<std::string_view> BuiltInNumberFormat(int number) {
    for (const BuiltIn& builtIn : BuiltIns) {
        if (builtIn.number == number) return builtIn.code;
    }
    return std::nullopt;
}

// Judges by the first section only, whereas FormatCellNumber tests the section that the value
// picks.
bool IsDateFormat(std::string_view code) { return !code.empty() && HasDate(Tokens(Sections(code).front())); }

// Gives the text for one number. With "#,##0_);(#,##0)", -1234.5 picks the second section, its
// size rounds to 1235 and the result is "(1,235)"; 1234.5 picks the first and gives "1,235" with a
// space after it, the room of the bracket.
std::string FormatCellNumber(double value, std::string_view code, DateSystem dates) {
    if (!std::isfinite(value)) return "#NUM!";
    const std::vector<std::string_view> sections = Sections(code);
    std::string_view section = sections.front();
    bool showSign = true;
    if (value < 0 && sections.size() >= 2) {
        section = sections[1];
        // A section of its own for negatives marks them itself, with brackets for instance, so a
        // minus would mark them twice.
        showSign = false;
    } else if (value == 0 && sections.size() >= 3) {
        section = sections[2];
    }
    const std::vector<Token> tokens = Tokens(section);
    // An empty code means General, but an empty section in a code that has others hides the value:
    // ";;;" shows nothing for any number.
    if (tokens.empty()) return code.empty() ? General(value) : std::string();
    // When a negative section was picked, the date formatter gets the size, because it would show
    // a negative value as a plain number.
    if (HasDate(tokens)) return FormatDateSection(showSign ? value : -value, tokens, dates);
    return FormatNumberSection(value, tokens, showSign);
}

}  // namespace zk
