/*
 * Turns the text into tokens on demand, working on its own upper-case copy and moving one position
 * forward. The first character decides the reader: digits and points start a number, letters a
 * name, and the rest are symbols. Numbers with foot, inch or degree marks are converted while they
 * are read, so the parser sees plain values. Inside square brackets a different reader takes over,
 * which makes the count of open brackets part of the state.
 */
#include "base/units/expression_scanner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/distance_entry.h"
#include "base/units/messages.h"

namespace zk {
namespace {

using std::numbers::pi;

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Positions in the text of ExprMarks, whose characters must keep this order.
enum Mark { DegreeMark, FootMark, InchMark, MarkCount };

constexpr std::pair<char, ExprToken> Symbols[] = {
    {',', ExprToken::Separator}, {'+', ExprToken::Plus},        {'-', ExprToken::Minus},
    {'*', ExprToken::Times},     {'/', ExprToken::Divide},      {':', ExprToken::Divide},
    {'^', ExprToken::Power},     {'(', ExprToken::Open},        {')', ExprToken::Close},
    {'=', ExprToken::Assign},    {'[', ExprToken::OpenBracket}, {']', ExprToken::CloseBracket},
};

// Either run of digits may be empty.
double ValueOf(std::string_view whole, std::string_view fraction = {}) {
    // Digits that ParseReal rejects count as 0.
    return ParseReal(fmt::format("{}.{}", whole, fraction)).value_or(0);
}

ExprLexeme Number(double value) { return {ExprToken::Number, {value}}; }

ExprLexeme Angle(double radians) { return {ExprToken::Number, {radians, true}}; }

// Remains a Number token that carries its error, which the parser raises only on reaching it, so
// an earlier failure comes first.
ExprLexeme BadNumber(ExprError error) { return {.token = ExprToken::Number, .error = error}; }

bool CountsMinutes(AngleStyle style) {
    return style == AngleStyle::DegreesMinutesSeconds || style == AngleStyle::Bearings;
}

// What a 1 with the degree mark stands for.
double RadiansPerUnit(AngleStyle style) {
    // A 1 in grads is a 200th of a half turn, so 100D is pi/2. A style outside the enum gives 0.
    switch (style) {
    case AngleStyle::DegreesMinutesSeconds:
    case AngleStyle::Bearings:
    case AngleStyle::Azimuth:
    case AngleStyle::DecimalDegrees: return pi / 180;
    case AngleStyle::Radians: return 1;
    case AngleStyle::Grads: return pi / 200;
    }
    return 0;
}

}  // namespace

// The padding gives every mark a character to index, even if the message is short. The names are
// not put in upper case here, so the message must hold them that way.
ExprScanner::ExprScanner(std::string_view text, const ExprContext& context)
    : text_(UpperCase(text)),
      context_(context),
      names_((GetMsg(msg::ExprNamesFirst) + GetMsg(msg::ExprNamesSecond) + GetMsg(msg::ExprNamesThird)).substr(0, 240)),
      marks_(strpad(UpperCase(GetMsg(msg::ExprMarks)), MarkCount, '\0')) {}

ExprLexeme ExprScanner::ExprNextToken() {
    TakeWhile(" ");
    if (position_ == text_.size()) return {ExprToken::End};
    // Inside brackets, "-" and "/" can belong to a distance: [6-1/2] is one token, while 6-1/2
    // outside is 5.5.
    if (IsDigitChar(Peek()) || Peek() == '.') return openBrackets_ > 0 ? ExprReadBracketDistance() : ExprReadNumber();

    const ExprLexeme lexeme = Letters.find(Peek()) != Letters.npos ? ReadName() : ExprLexeme{ReadSymbol()};
    if (lexeme.token == ExprToken::OpenBracket) ++openBrackets_;
    if (lexeme.token == ExprToken::CloseBracket) --openBrackets_;
    return lexeme;
}

char ExprScanner::Peek() const { return text_[position_]; }

bool ExprScanner::Take(char wanted) {
    // The bounds check also keeps a mark padded with 0 from matching the 0 that Peek gives at the
    // end.
    const bool found = position_ < text_.size() && Peek() == wanted;
    if (found) ++position_;
    return found;
}

std::string_view ExprScanner::TakeWhile(std::string_view characters) {
    const std::size_t start = position_;
    position_ = std::min(text_.find_first_not_of(characters, start), text_.size());
    return std::string_view(text_).substr(start, position_ - start);
}

ExprLexeme ExprScanner::ReadName() {
    const std::string_view name = TakeWhile(Letters);
    if (name != "V") return {ExprLookupName(name)};
    const double index = ValueOf(TakeWhile(Digits));
    // Compared as a double, so that a long run of digits cannot overflow the int. V0 to V19 exist,
    // and V20 is Unknown.
    if (index >= ExprVariableCount) return {ExprToken::Unknown};
    return {.token = ExprToken::Variable, .variable = static_cast<int>(index)};
}

ExprToken ExprScanner::ExprLookupName(std::string_view name) const {
    const char separator = names_[0];
    // The space and the separator make the match a whole word: TAN is not found within ATAN, nor
    // SQR within SQRT.
    const std::size_t found = names_.find(fmt::format(" {}{}", name, separator));
    if (found == names_.npos) return ExprToken::Unknown;
    // Counts the separators before the word. Twelve stand before ABS, and Absolute is 12.
    return static_cast<ExprToken>(std::ranges::count(std::string_view(names_).substr(0, found + 1), separator));
}

ExprToken ExprScanner::ReadSymbol() {
    // Steps over the character even if it is unknown. A "$" left from a marked text is unknown
    // too, and fails again.
    const auto symbol = std::ranges::find(Symbols, text_[position_++], &std::pair<char, ExprToken>::first);
    return symbol == std::end(Symbols) ? ExprToken::Unknown : symbol->second;
}

ExprLexeme ExprScanner::ExprReadNumber() {
    const std::string_view whole = TakeWhile(Digits);
    const std::string_view fraction = Take('.') ? TakeWhile(Digits) : "";
    const double decimal = ValueOf(whole, fraction);
    // The digits after the point are whole minutes here: 12.30D is 12.5 degrees, and 12.5D is 12
    // degrees 5 minutes.
    const double withMinutes = ValueOf(whole) + ValueOf(fraction) / 60;
    const AngleStyle style = context_.angleStyle;

    if (Take('E')) return Number(decimal * std::pow(10.0, ReadExponent()));
    if (Take('.')) {
        const double third = ValueOf(TakeWhile(Digits));
        // Without the degree mark, a third run counts as thousandths: 1.21.5 is 1.215.
        if (!Take(marks_[DegreeMark])) return Number(decimal + third / 1000);
        if (!CountsMinutes(style)) return BadNumber(ExprError::SecondsNotAllowed);
        return Angle((withMinutes + third / 3600) * RadiansPerUnit(style));
    }
    if (Take(marks_[DegreeMark])) return Angle((CountsMinutes(style) ? withMinutes : decimal) * RadiansPerUnit(style));
    // 5'6" is 5*384 + 6*32 = 2112 units, which Length turns into 5.5 feet or about 1.676 metres.
    if (Take(marks_[FootMark])) return Length(decimal * UnitsPerFoot + ReadInchesAfterFeet() * UnitsPerInch);
    if (Take(marks_[InchMark])) return Length(decimal * UnitsPerInch);
    return Number(decimal);
}

ExprLexeme ExprScanner::ExprReadBracketDistance() {
    const std::size_t start = position_;
    TakeWhile("0123456789./ '\"-");
    // Accepts M, C, MM or CM. The text is in upper case, so [2m] arrives as 2M.
    if (Take('M') || Take('C')) Take('M');
    const auto units = ReadMarkedDistance(text_.substr(start, position_ - start), context_.unitSystem);
    return units ? Length(*units) : BadNumber(ExprError::BadDistance);
}

int ExprScanner::ReadExponent() {
    constexpr double Largest = 20;
    const bool negative = !Take('+') && Take('-');
    // Limited before the cast, so 1E30 reads as 1E20. Without digits the exponent is 0.
    const auto exponent = static_cast<int>(std::min(ValueOf(TakeWhile(Digits)), Largest));
    return negative ? -exponent : exponent;
}

// The inches must follow the foot mark directly, and their own mark is optional. In 5'-6 outside
// brackets, the minus is a subtraction.
double ExprScanner::ReadInchesAfterFeet() {
    const std::string_view whole = TakeWhile(Digits);
    const double inches = ValueOf(whole, Take('.') ? TakeWhile(Digits) : "");
    Take(marks_[InchMark]);
    return inches;
}

ExprLexeme ExprScanner::Length(double units) const { return Number(units / UnitFactor(context_.unitSystem)); }

}  // namespace zk
