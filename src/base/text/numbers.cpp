/*
 * Turns reals and integers into text and reads them back. Both ways of writing a real start from
 * ToScientific, which gives rounded decimal digits and an exponent, and then work on the digits as
 * text, so that binary arithmetic has no further say. The integer readers end in ParseIntRadix,
 * which wants the whole text used up; the tolerant ones put a fallback or 0 in place of a failure.
 */
#include "base/text/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {
namespace {

// A magnitude in scientific notation: d.ddd times ten to the exponent.
struct Scientific {
    std::string digits;
    int exponent;
};

// The value must be finite, as both callers make sure, because "inf" has no exponent to find. With
// 7 digits, 12.5 prints as "1.250000e+01" and gives "1250000" and 1.
Scientific ToScientific(double value, int significant) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = text.find('e');
    std::string digits = text.substr(0, mark);
    std::erase(digits, '.');
    return {digits, std::stoi(text.substr(mark + 1))};
}

// The first `count` digits, rounded by the rest with halves to even. A carry makes the result one digit longer.
std::string RoundDigits(const std::string& digits, std::size_t count) {
    // The zero in front takes the carry, as strinc adds no digit: "9996" cut to 3 becomes "0999",
    // then "1000".
    const std::string kept = '0' + strpad(digits, count, '0').substr(0, count);
    if (count >= digits.size()) return kept.substr(1);

    const std::string rest = digits.substr(count);
    const std::string half = strpad("5", rest.size(), '0');
    const bool odd = (kept.back() - '0') % 2 != 0;
    // Both texts have the same length, so comparing them as text compares their values. With "125"
    // cut to 2 the half leaves the even 2, while "135" becomes "14".
    const std::string rounded = rest > half || (rest == half && odd) ? strinc(kept) : kept;
    return rounded.starts_with('0') ? rounded.substr(1) : rounded;
}

std::string MagnitudeText(double value) {
    auto [digits, exponent] = ToScientific(value, 7);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (exponent < -3 || exponent > 5) return fmt::format("{}e{}", digits.insert(1, "."), exponent);
    if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
    if (exponent == 0) return digits.insert(1, ".") + '0';
    // The padding puts a digit behind the point: 100 has the digit "1" and exponent 2, becomes
    // "1000" and then "100.0".
    return strpad(digits, exponent + 2, '0').insert(exponent + 1, ".");
}

bool IsDecimalSeparator(char c) { return c == '.' || c == ','; }

// Takes a sign off a text, if it has one. True for a minus.
bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

// A decimal number must fit as it is; in any other radix the digits are a pattern of 32 bits.
std::optional<std::int32_t> ParseIntRadix(std::string_view digits, int radix, bool negative = false) {
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, radix);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // The negation is done in 64 bits, so "-2147483648" fits, while "2147483648" is refused. In
    // radix 16, "FFFFFFFF" passes and becomes -1.
    const std::int64_t value = negative ? -std::int64_t{magnitude} : std::int64_t{magnitude};
    if (radix == 10 && !std::in_range<std::int32_t>(value)) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string cvrllst(double value) {
    if (!std::isfinite(value)) return fmt::to_string(value);
    if (std::abs(value) < 1e-30) return "0.0";
    return (value < 0 ? "-" : "") + MagnitudeText(value);
}

std::string FixedText(double value, int decimals, int significant) {
    if (!std::isfinite(value)) return fmt::to_string(value);
    decimals = std::clamp(decimals, 0, MostDecimals);

    const auto [digits, exponent] = ToScientific(value, significant);
    // The digits before the point and the decimals together. It is 0 for 0.006 with 2 decimals,
    // which still rounds up to 0.01; below 0 the value is too small for that and gives zeros.
    const int count = exponent + 1 + decimals;
    std::string text = PadLeft(count < 0 ? "" : RoundDigits(digits, count), decimals + 1, '0');
    const bool negative = value < 0 && text.find_first_not_of('0') != text.npos;
    // Counted from the right, the point is also in place after a carry: 9.996 with 2 decimals
    // gives "1000" and then "10.00".
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return negative ? '-' + text : text;
}

std::string WithoutTrailingZeros(std::string number) {
    if (number.find('.') != number.npos) number.erase(number.find_last_not_of('0') + 1);
    return number;
}

std::string WithFreeDecimals(std::string number) {
    number = WithoutTrailingZeros(std::move(number));
    if (number.ends_with('.')) {
        number.pop_back();
    } else if (number.size() >= 2 && number[number.size() - 2] == '.') {
        number += '0';
    }
    return number;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    if (text.empty() || IsDecimalSeparator(text.front())) return std::nullopt;
    if (IsDigitChar(text.front())) return ParseIntRadix(text, 10);

    const std::string_view digits = text.substr(1);
    switch (text.front()) {
    case '#': return digits == UpperCase(digits) ? ParseIntRadix(digits, 16) : std::nullopt;
    case '%': return ParseIntRadix(digits, 8);
    case 'b': return ParseIntRadix(digits, 2);
    default: return ParseIntRadix(digits, 10, text.front() == '-');
    }
}

std::optional<double> ParseReal(std::string_view text) {
    const bool negative = TakeSign(text);
    if (text.empty() || !(IsDigitChar(text.front()) || IsDecimalSeparator(text.front()))) return std::nullopt;

    std::string number = '0' + LowerCase(text);
    std::ranges::replace(number, ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports a number too small for a double as out of range too. "1e-400" is told
    // apart by its "e-" and read as 0, while "1e400" is refused.
    const bool tooLarge = error != std::errc() && number.find("e-") == number.npos;
    if (tooLarge || end != number.data() + number.size()) return std::nullopt;
    return negative ? -value : value;
}

double PasStrToRealDef(std::string_view text, double fallback) {
    // ParseReal reads a lone "." as 0, because of the zero it puts in front, so a digit is asked
    // for here.
    return std::ranges::any_of(text, IsDigitChar) ? ParseReal(Trim(text)).value_or(fallback) : fallback;
}

std::int32_t PasStrToIntDef(std::string_view text, std::int32_t fallback) {
    text = Trim(text);
    // The sign comes off before the prefix is looked for, so "-$10" gives -16.
    const bool negative = TakeSign(text);
    for (const std::string_view hexadecimal : {"$", "0x"}) {
        if (StartsWithNoCase(text, hexadecimal)) {
            return ParseIntRadix(text.substr(hexadecimal.size()), 16, negative).value_or(fallback);
        }
    }
    return ParseIntRadix(text, 10, negative).value_or(fallback);
}

std::int32_t TakeIntToken(std::string_view& text) {
    text = TrimLeft(text);
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return PasStrToIntDef(word, 0);
}

std::string RGBToPasStr(Rgb colour) { return fmt::format("{} {} {}", colour.red, colour.green, colour.blue); }

Rgb PasStrToRGB(std::string_view text, Rgb fallback) {
    if (Trim(text).empty()) return fallback;
    const auto next = [&text] { return static_cast<std::uint8_t>(TakeIntToken(text)); };
    // Braces evaluate from left to right, so the three calls take the words in their order. A
    // missing word counts as 0: "255 7" gives 255, 7 and 0.
    return {next(), next(), next()};
}

}  // namespace zk
