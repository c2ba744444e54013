/*
 * Writes distances in the form that is typed and reads typed text back into drawing units. tostr,
 * todis and ReadTypedDistance take the sign off first, so the code beneath them handles magnitudes
 * alone. Reading has two layers: todis takes plain numbers and digit groups in one unit system,
 * while marked forms are cut apart, rewritten as such plain text and handed to todis piece by
 * piece. A prompt tries the plain reading first, so marks matter only to text that todis refuses.
 */
#include "base/units/distance_entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/whole_lengths.h"

namespace zk {
namespace {

using enum UnitSystem;

std::string FormatDecimalLength(double value, const DistanceFormat& format, FixedDecimals fixed) {
    if (fixed == FixedDecimals::Ignore || !format.fixedDecimals) return WithFreeDecimals(FixedText(value, 12));
    const std::string full = FixedText(value, format.decimalPlaces);
    const std::string shortened = WithoutTrailingZeros(full);
    // A whole number keeps its zeros: at three places 2.500 is shortened to 2.5, but 2.000 stays
    // 2.000.
    return shortened.ends_with('.') ? full : shortened;
}

std::string WriteInchesFractions(std::int64_t units) {
    const InchesAndFraction inches(units);
    if (inches.numerator == 0) return cvintst(inches.whole);
    return fmt::format("{}.{}/{}", inches.whole, inches.numerator, inches.denominator);
}

std::string WriteFeetInchesFractions(std::int64_t units) {
    return fmt::format("{}.{}", units / UnitsPerFoot, WriteInchesFractions(units % UnitsPerFoot));
}

std::string WriteFeetInchesHundredths(std::int64_t units) {
    const InchesAndFraction inches(units % UnitsPerFoot);
    const std::string text = fmt::format("{}.{}", units / UnitsPerFoot, inches.whole);
    // Two digits are needed, since DistanceFields::Decimals reads the field as what follows a
    // point: 5 hundredths written 05 give 0.05, but written 5 they would give 0.5.
    return inches.numerator == 0 ? text : fmt::format("{}.{:02}", text, inches.Hundredths());
}

std::string WriteMetricFields(std::int64_t millimetres) {
    // 1234 becomes 1.23.4, for metres, centimetres and millimetres. ReadFields weighs the groups
    // by 1000, 10 and 1 to get 1234 back.
    return fmt::format("{}.{}.{}", millimetres / 1000, millimetres % 1000 / 10, millimetres % 10);
}

std::string WriteThousandths(std::int64_t count) { return WithFreeDecimals(FixedText(count / 1000.0, 3)); }

std::string WriteMetres(std::int64_t millimetres) {
    return WriteThousandths(millimetres) + (millimetres % 1000 == 0 ? ".00" : "");
}

std::string WriteMagnitude(double units, const DistanceFormat& format, FixedDecimals fixed) {
    const auto whole = [](double count, std::string (*write)(std::int64_t)) {
        // The writers take 64-bit whole numbers, so a count that does not fit is given up as an
        // empty text before it is converted.
        return FitsWholeForms(count) ? write(NearestWhole(count)) : "";
    };
    const double millimetres = units * MillimetresPerUnit;
    switch (format.unitSystem) {
    case FeetInchesFractions: return whole(units, WriteFeetInchesFractions);
    case FeetInchesHundredths: return whole(units, WriteFeetInchesHundredths);
    case InchesFractions: return whole(units, WriteInchesFractions);
    case AutomaticMetric: return whole(millimetres, WriteMetricFields);
    case MetresMillimetres: return whole(millimetres, WriteMetres);
    // Counted in thousandths of a millimetre, because WriteThousandths divides by 1000 and keeps
    // three decimals.
    case GroupedMillimetres: return whole(millimetres * 1000, WriteThousandths);
    case DecimalFeet:
    case DecimalInches:
    case Metres:
    case Centimetres:
    case Millimetres: return FormatDecimalLength(units / UnitFactor(format.unitSystem), format, fixed);
    }
    return {};
}

bool Contains(std::string_view text, std::string_view anyOf) { return text.find_first_of(anyOf) != text.npos; }

std::string WithoutBlanks(std::string_view text) {
    std::string packed(text);
    std::erase(packed, ' ');
    return packed;
}

// Reads the digit groups of a text that holds only digits and separators. A missing group is 0.
class DistanceFields {
public:
    explicit DistanceFields(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    double Whole() { return ParseReal(ScanDistanceField()).value_or(0); }
    double Decimals() { return ParseReal("0." + std::string(ScanDistanceField())).value_or(0); }

    // In drawing units. A numerator alone counts thirty-seconds.
    double InchFraction() {
        const double numerator = Whole();
        const double denominator = Whole();
        return denominator == 0 ? numerator : numerator * UnitsPerInch / denominator;
    }

private:
    // Takes one separator along with the field, so two in a row leave an empty field between them,
    // which reads as 0. The last field has no separator to take, hence the limit.
    std::string_view ScanDistanceField() {
        const std::string_view field = rest_.substr(0, rest_.find_first_of("., /"));
        rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
        return field;
    }

    std::string_view rest_;
};

std::optional<double> ReadFields(std::string_view text, UnitSystem system) {
    DistanceFields fields(text);
    double units = 0;
    if (system == AutomaticMetric) {
        for (const int millimetres : {1000, 10, 1}) units += fields.Whole() * millimetres;
        units /= MillimetresPerUnit;
    } else {
        if (system != InchesFractions) units += fields.Whole() * UnitsPerFoot;
        units += fields.Whole() * UnitsPerInch;
        units += system == FeetInchesHundredths ? fields.Decimals() * UnitsPerInch : fields.InchFraction();
    }
    return fields.AtEnd() ? std::optional(units) : std::nullopt;
}

std::optional<double> ReadDecimal(std::string_view text, UnitSystem system) {
    const auto number = ParseReal(Trim(text));
    return number ? std::optional(*number * UnitFactor(system)) : std::nullopt;
}

std::optional<double> ReadMagnitude(std::string_view text, UnitSystem system) {
    switch (system) {
    case FeetInchesFractions:
    case FeetInchesHundredths:
    case InchesFractions:
    case AutomaticMetric: return ReadFields(text, system);
    case GroupedMillimetres: return ReadDecimal(WithoutBlanks(text), system);
    case DecimalFeet:
    case DecimalInches:
    case Metres:
    case Centimetres:
    case Millimetres:
    case MetresMillimetres: return ReadDecimal(text, system);
    }
    return std::nullopt;
}

// 6, 6.5, 1/2, 6-1/2 or 6 1/2, with or without the inch mark.
std::optional<double> ReadInches(std::string_view text) {
    if (text.ends_with('"')) text.remove_suffix(1);
    if (!Contains(text, "/-")) return todis(WithoutBlanks(text), DecimalInches);

    const std::size_t bar = std::min(text.find('/'), text.size());
    std::string mixed(Trim(text.substr(0, bar)));
    // With a hyphen or a point as the joint, blanks are mere spacing and would count as extra
    // fields: 6 - 1 becomes 6-1, then 6.1. In 6 1/2 the blank is the joint and stays.
    if (Contains(mixed, "-.")) mixed = WithoutBlanks(mixed);
    std::ranges::replace(mixed, '-', '.');
    // A fraction alone has no whole inches: 1/2 becomes 0.1/2, or the 1 would be read as the
    // inches.
    if (!Contains(mixed, ". ")) mixed.insert(0, "0.");
    return todis(mixed + WithoutBlanks(text.substr(bar)), InchesFractions);
}

std::optional<double> ReadFeetAndInches(std::string_view feetText, std::string_view inchesText) {
    // The hyphen of 5'-6 1/2" joins feet and inches. Left in, it would make ReadInches drop the
    // blank and read .61/2, sixty-one halves.
    if (inchesText.starts_with('-')) inchesText.remove_prefix(1);
    const auto feet = todis(WithoutBlanks(feetText), DecimalFeet);
    const auto inches = ReadInches(inchesText);
    return feet && inches ? std::optional(*feet + *inches) : std::nullopt;
}

}  // namespace

std::string tostr(double distance, const DistanceFormat& format, FixedDecimals fixed) {
    if (!std::isfinite(distance)) return {};
    const std::string magnitude = WriteMagnitude(std::abs(distance), format, fixed);
    return distance < 0 && !magnitude.empty() ? '-' + magnitude : magnitude;
}

std::optional<double> todis(std::string_view text, UnitSystem system) {
    // A leading blank stays: it ends an empty first field.
    text = TrimRight(text);
    if (text.empty()) return 0;
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Characters are checked before any number is read, so a second sign, a letter or an exponent
    // fails here. Separators without a digit fail too, since their empty fields would add up to 0.
    if (text.find_first_not_of("0123456789., /") != text.npos || std::ranges::none_of(text, IsDigitChar)) {
        return std::nullopt;
    }

    const auto units = ReadMagnitude(text, system);
    if (!units || !std::isfinite(*units)) return std::nullopt;
    return negative ? -*units : *units;
}

std::optional<double> ReadMarkedDistance(std::string_view text, UnitSystem system) {
    struct Suffix {
        std::string_view letters;
        UnitSystem system;
    };
    text = Trim(text);
    // M comes last, since MM and CM end in it too.
    for (const auto [letters, named] : {Suffix{"MM", Millimetres}, {"CM", Centimetres}, {"M", Metres}}) {
        if (EndsWithNoCase(text, letters)) {
            return todis(WithoutBlanks(text.substr(0, text.size() - letters.size())), named);
        }
    }
    if (EndsWithNoCase(text, "C")) text.remove_suffix(1);

    // The foot mark is looked for before the others, because the inches behind it may hold a
    // hyphen, a slash or an inch mark.
    if (const std::size_t mark = text.find('\''); mark != text.npos) {
        return ReadFeetAndInches(text.substr(0, mark), Trim(text.substr(mark + 1)));
    }
    // Two points mean feet, inches and fraction here, whatever `system` says; ReadTypedDistance
    // has by then tried the groups in `system`.
    if (std::ranges::count(text, '.') >= 2) return todis(WithoutBlanks(text), FeetInchesFractions);
    return Contains(text, "\"/-") ? ReadInches(text) : todis(WithoutBlanks(text), system);
}

std::optional<double> ReadTypedDistance(std::string_view text, UnitSystem system) {
    if (const auto plain = todis(text, system)) return plain;
    const std::string_view magnitude = Trim(text);
    // The sign covers the whole distance: -5'-6" is minus the sum. Left on the feet, it would give
    // -5 feet plus 6 inches.
    const bool negative = magnitude.starts_with('-');
    const auto marked = ReadMarkedDistance(magnitude.substr(negative ? 1 : 0), system);
    return marked && negative ? std::optional(-*marked) : marked;
}

}  // namespace zk
