/*
 * Writes distances as they are shown, in lists and in dimensions. The cvdisst functions each set
 * up a DistanceWriter for one purpose, which picks the form that the unit system calls for. The
 * writer works on the magnitude alone, and SignedDisText puts a sign on afterwards. Rounding,
 * where it applies, is done before a length is split into feet, inches or digits, so that carries
 * come out right. Only a split dimension can get its text in parts; otherwise the main text holds
 * all of it.
 */
#include "base/units/distance_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/settings/preferences.h"
#include "base/text/numbers.h"
#include "base/units/messages.h"
#include "base/units/whole_lengths.h"

namespace zk {
namespace {

using enum UnitSystem;

constexpr double TooLargeToShow = 1e35;

enum class Purpose { Plain, InlineDimension, SplitDimension };

// Writes magnitudes in one unit system, for one purpose.
class DistanceWriter {
public:
    explicit DistanceWriter(const DistanceFormat& format, Purpose purpose = Purpose::Plain,
                            const DimensionRounding& rounding = {})
        : format_(format), purpose_(purpose), rounding_(rounding) {}

    DimensionText dist_format(double distance) const {
        const double units = std::abs(distance);
        // Written as a negation so that NaN, for which the comparison is false, also ends here and
        // not in the conversions below.
        if (!(units < TooLargeToShow)) return {GetMsg(msg::TooLargeToShow)};

        switch (format_.unitSystem) {
        case FeetInchesFractions:
        case FeetInchesHundredths: return FeetAndInches(units);
        case InchesFractions: return Inches(units);
        case DecimalFeet: return {real_text(RoundImperial(units) / UnitsPerFoot) + FootMark()};
        case DecimalInches: return {real_text(units / UnitsPerInch) + InchMark()};
        case Metres: return {InMetres(WithLeadingZero(real_text(RoundedMillimetres(units, 1) / 1000)))};
        case Centimetres: return {metric_text(RoundedMillimetres(units, 100) / 10) + Word(msg::UnitCentimetres)};
        case Millimetres: return {metric_text(RoundedMillimetres(units, 1000)) + Word(msg::UnitMillimetres)};
        case AutomaticMetric: return {BestMetricUnit(units * MillimetresPerUnit)};
        case MetresMillimetres: return MetresToTheMillimetre(units);
        case GroupedMillimetres: return {Grouped(units * MillimetresPerUnit)};
        }
        return {};
    }

private:
    std::string FootMark() const { return format_.hideUnitMarks ? "" : "'"; }
    std::string InchMark() const { return format_.hideUnitMarks ? "" : "\""; }
    std::string Word(Msg unit) const { return format_.hideUnitMarks ? "" : ' ' + GetMsg(unit); }

    double Round(double increment, double value) const {
        return rounding_.on ? round_to_increment(increment, value, rounding_.method) : value;
    }

    double RoundImperial(double units) const { return Round(rounding_.imperialIncrement, units); }

    // The increment counts in whole steps, of which there are so many to the millimetre.
    double RoundedMillimetres(double units, int steps) const {
        // round_to_increment works in whole steps, so a fine increment is scaled up first. With
        // 100 steps, 0.25 mm becomes 25 and 12.3 mm becomes 1230, which goes to the nearest
        // multiple, 1225, and back to 12.25 mm. With 1 step the same increment would round to 0
        // and change nothing.
        const double stepsPerUnit = MillimetresPerUnit * steps;
        return Round(rounding_.metricIncrement * stepsPerUnit, units * stepsPerUnit) / steps;
    }

    std::string real_text(double value) const {
        if (!format_.fixedDecimals) return WithFreeDecimals(Decimals(value, 12));
        const std::string text = Decimals(value, format_.decimalPlaces);
        // Fixed decimals lose the zero before the point, 0.50 becoming .50; metric_text puts it
        // back, and metres leave that to the preference.
        return text.starts_with("0.") ? text.substr(1) : text;
    }

    // Below a metre a metric number keeps its leading zero: "0.500 mm", never ".500 mm".
    std::string metric_text(double value) const {
        const std::string text = real_text(value);
        return text.starts_with('.') ? '0' + text : text;
    }

    // In the small units, digits beyond the eleventh decimal are noise from the conversion.
    std::string Decimals(double value, int places) const {
        // Relies on the order of UnitSystem: whatever is declared from DecimalInches to
        // AutomaticMetric counts as small.
        const bool smallUnit = format_.unitSystem >= DecimalInches && format_.unitSystem <= AutomaticMetric;
        if (!smallUnit || places <= 11) return FixedText(value, places);
        // Zeros stand in for the digits left out, so the text still has the places asked for, up
        // to MostDecimals.
        return FixedText(value, 11, 13) + std::string(std::min(places, MostDecimals) - 11, '0');
    }

    DimensionText FeetAndInches(double units) const {
        if (!FitsWholeForms(units)) return {cvrllst(units / UnitsPerFoot) + FootMark()};
        // Rounding must come before the split, so that 5'-11 31/32" rounded up to whole inches
        // turns into 6'-0" and not 5'-12".
        const std::int64_t whole = NearestWhole(RoundImperial(units));
        const std::int64_t feet = whole / UnitsPerFoot;
        const std::int64_t rest = whole % UnitsPerFoot;

        std::string text = feet > 0 ? cvintst(feet) + FootMark() : "";
        // Nothing at all is written as no inches, so that it reads as a length.
        if (format_.unitSystem == FeetInchesHundredths && rest == 0) return {feet > 0 ? text : "0" + InchMark()};
        if (feet > 0) text += '-';
        const InchesAndFraction inches(rest);
        if (format_.unitSystem == FeetInchesFractions) return AddInches(text, inches);

        text += cvintst(inches.whole);
        if (inches.numerator > 0) text += fmt::format(".{:02}", inches.Hundredths());
        return {text + InchMark()};
    }

    DimensionText Inches(double units) const {
        if (!FitsWholeForms(units)) return {GetMsg(msg::TooLargeToShow)};
        return AddInches("", InchesAndFraction(NearestWhole(RoundImperial(units))));
    }

    DimensionText AddInches(std::string text, const InchesAndFraction& inches) const {
        // Zero inches are left out only for a dimension without feet; in plain text half an inch
        // is 0 1/2". After feet they stay, as in 6'-0 1/2".
        if (purpose_ == Purpose::Plain || inches.whole > 0 || !text.empty()) text += cvintst(inches.whole);
        if (inches.numerator == 0) return {text + InchMark()};
        if (purpose_ == Purpose::SplitDimension && format_.stackedFractions) {
            return {text, cvintst(inches.numerator), cvintst(inches.denominator)};
        }
        return {fmt::format("{} {}/{}{}", text, inches.numerator, inches.denominator, InchMark())};
    }

    static std::string WithLeadingZero(const std::string& number) {
        return number.starts_with('.') && Prefs().metersShowLeadingZero ? '0' + number : number;
    }

    std::string InMetres(std::string number) const {
        if (!format_.fixedDecimals && number.find('.') == number.npos) number += ".00";
        return number + Word(msg::UnitMetres);
    }

    std::string BestMetricUnit(double millimetres) const {
        // The limits test the rounded value: 999.6 mm counts as 1000 and goes to metres, 9.996 mm
        // counts as 10.00 and goes to centimetres.
        if (std::nearbyint(millimetres) >= 1000) return InMetres(real_text(millimetres / 1000));
        if (std::nearbyint(millimetres * 100) < 1000) return metric_text(millimetres) + Word(msg::UnitMillimetres);
        return metric_text(millimetres / 10) + Word(msg::UnitCentimetres);
    }

    DimensionText MetresToTheMillimetre(double units) const {
        if (const double exact = units * MillimetresPerUnit; !FitsWholeForms(exact)) {
            return {cvrllst(exact / 1000) + Word(msg::UnitMetres)};
        }
        const std::int64_t millimetres = NearestWhole(RoundedMillimetres(units, 1));
        if (purpose_ == Purpose::SplitDimension) return WithRaisedDigit(millimetres);
        if (!format_.fixedDecimals) return {InMetres(WithFreeDecimals(FixedText(millimetres / 1000.0, 3)))};

        // The extra half millimetre sends a dropped 5 upwards, and can tip nothing else.
        const int places = std::clamp(format_.decimalPlaces, 0, 3);
        // At 2 places 1235 becomes 1.2355 and shows 1.24, while 1234 becomes 1.2345 and shows
        // 1.23. At 3 places no digit is dropped, so nothing is added.
        return {InMetres(FixedText((millimetres + (places < 3 ? 0.5 : 0)) / 1000, places))};
    }

    // Below a metre, the main text is plain centimetres.
    static DimensionText WithRaisedDigit(std::int64_t millimetres) {
        // 1234 gives 123, then 1.23 with a raised 4; 850 gives 85 and no raised digit.
        std::string main = cvintst(millimetres / 10);
        if (main.size() > 2) main.insert(main.size() - 2, ".");
        return {main, millimetres % 10 == 0 ? "" : cvintst(millimetres % 10)};
    }

    static std::string Grouped(double millimetres) {
        if (!FitsWholeForms(millimetres)) return cvrllst(millimetres);
        std::string digits = cvintst(NearestWhole(millimetres));
        // Goes from the right, so that an inserted blank does not shift the places still to come:
        // 1234567 gives 1 234 567.
        for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, " ");
        return digits;
    }

    DistanceFormat format_;
    Purpose purpose_;
    DimensionRounding rounding_;
};

// Writes over a line from a column on, the first being 1. The line keeps its length.
void Overwrite(std::string& line, std::size_t column, std::string_view text) {
    // A text too long for the rest of the line is cut off, and a column past the end writes
    // nothing.
    if (column <= line.size()) text.copy(&line[column - 1], line.size() - (column - 1));
}

}  // namespace

bool IsMetric(UnitSystem system) {
    using enum UnitSystem;
    return system == Metres || system == Centimetres || system == Millimetres || system == AutomaticMetric ||
           system == MetresMillimetres || system == GroupedMillimetres;
}

std::string cvdisst(double distance, const DistanceFormat& format) {
    return DistanceWriter(format).dist_format(distance).main;
}

std::string SignedDisText(double distance, const DistanceFormat& format) {
    std::string text = cvdisst(distance, format);
    // A value that shows as zero gets no sign: "-0.00 mm" would say that something is there.
    if (distance < 0 && text != cvdisst(0, format)) text.insert(0, "-");
    return text;
}

std::string DisToTextFine(double distance, DistanceFormat format) {
    format.decimalPlaces = std::max(format.decimalPlaces, 3);
    return cvdisst(distance, format);
}

std::string cvdisst_full(double distance, const DistanceFormat& format, const DimensionRounding& rounding) {
    return DistanceWriter(format, Purpose::InlineDimension, rounding).dist_format(distance).main;
}

DimensionText cvdisst_dim(double distance, int unitSystem, DistanceFormat format, const DimensionRounding& rounding) {
    // From 100 to 110 the hundred is dropped, so 103 selects system 3; anything below 0 or above
    // 110 falls back to system 0.
    format.unitSystem = static_cast<UnitSystem>(unitSystem < 0 || unitSystem > 110 ? 0 : unitSystem % 100);
    return DistanceWriter(format, Purpose::SplitDimension, rounding).dist_format(distance);
}

double round_to_increment(double increment, double value, RoundingMethod method) {
    const double step = std::nearbyint(increment);
    // A zero, negative, NaN or oversized step leaves the value as it is. An increment below a half
    // rounds to 0 and so does nothing either.
    if (!(step > 0 && FitsWholeForms(step))) return value;

    // Without this, a length a hair short of a multiple would be rounded down by a whole step.
    const double steps = ParseReal(fmt::format("{:.15g}", value / step)).value_or(0);
    const double whole = std::nearbyint(value);
    switch (method) {
    // A value that rounds to a multiple stays there: with step 8, 16.2 gives 16 and not 24. But 17
    // is 2.125 steps, which becomes 3 and gives 24.
    case RoundingMethod::Up: return std::fmod(whole, step) == 0 ? whole : step * std::trunc(steps + 1);
    // Halves go to the even step in the default rounding mode: 20 in steps of 8 is 2.5 and gives
    // 16.
    case RoundingMethod::Nearest: return step * std::nearbyint(steps);
    case RoundingMethod::Down: return step * std::trunc(steps);
    }
    return 0;
}

std::string PointToText(double x, double y, std::optional<double> z, const DistanceFormat& format, PointLayout layout) {
    const auto text = [&format](double value) { return SignedDisText(value, format); };
    if (layout == PointLayout::Parentheses)
        return fmt::format("({}, {}{})", text(x), text(y), z ? ", " + text(*z) : "");

    std::string line = GetMsg(z ? msg::PointColumnsXYZ : msg::PointColumnsXY);
    // The columns belong to the layout of the two messages and must change with them. The order
    // matters too: a long x that runs into the y column is written over by y.
    Overwrite(line, 4, text(x));
    Overwrite(line, z ? 23 : 21, text(y));
    if (z) Overwrite(line, 41, text(*z));
    return line;
}

}  // namespace zk
