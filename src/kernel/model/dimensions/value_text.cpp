/*
 * Turns a measured distance into positioned labels and the width that they need. A Letterer
 * settles the unit format, font and blank width, then places the value from x = 0 rightwards, each
 * step passing on the right end that it reached so that the next can start there. Tolerances
 * follow the value, and an upper limit goes on a line above it. The free functions at the end
 * format zero tolerances and unit marks in the same style as the value.
 */
#include "kernel/model/dimensions/value_text.h"

#include <algorithm>
#include <optional>

#include "base/settings/preferences.h"
#include "base/units/distance_text.h"
#include "base/units/messages.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/text_box.h"

namespace zk {
namespace {

const std::string InchMark = "\"";
// A single byte, as in Latin-1; UTF-8 would take two for this sign.
const std::string PlusMinus = "\xB1";

// Shares of the text size.
constexpr double FractionSize = 0.6;
constexpr double RaisedSize = 0.625;
constexpr double RaisedRoom = 0.65;

DistanceFormat FormatOf(const DimensionPart& dim, const DistanceFormat& ofDrawing) {
    // dmunits holds a unit system of the dimension's own as OwnUnits plus its number, so OwnUnits
    // itself stands for system 0. Values outside the range mean that the dimension follows the
    // drawing.
    if (dim.dmunits < DimensionPart::OwnUnits || dim.dmunits > DimensionPart::MaxUnits) return ofDrawing;
    return {.unitSystem = UnitSystem{dim.dmunits - DimensionPart::OwnUnits},
            .fixedDecimals = dim.dmshowdec,
            .decimalPlaces = dim.dmdecimals,
            .hideUnitMarks = dim.dmunitmark,
            .stackedFractions = dim.dmstack};
}

// Letters one value and is then used up: Letter() needs an rvalue and moves the result out. It
// holds a reference to the dimension, which must outlive it.
class Letterer {
public:
    // The labels are emptied, and keep their room.
    Letterer(const DimensionPart& dim, const DimensionUnits& units, std::vector<DimensionLabel> labels = {})
        : dim_(dim),
          format_(FormatOf(dim, units.format)),
          rounding_(units.rounding),
          fontSlot_(FontIndexByName(dim.dimfont, dim.dmwinfont ? FontKind::TrueType : FontKind::Shx)),
          size_(dim.dmtxtsz),
          text_{.labels = std::move(labels),
                .spaceWidth = DimBlankWidth(fontSlot_, size_, dim.dmaspt),
                .fontSlot = fontSlot_} {
        text_.labels.clear();
    }

    // With limits, the lower stands where the value would, and the upper a line above it.
    ValueText Letter(double distance) && {
        const std::optional<LimitTexts> limits = MakeLimitTexts(distance);
        const DimensionText value = limits ? limits->lower : Format(distance);
        const double main = Width(value.main, size_);
        // The width has to be set before PutTolerances, which adds to it.
        text_.width = RoomFor(value, main);
        // Relies on the order of UnitSystem: this system and those after it are never turned.
        text_.neverTurned = format_.unitSystem >= UnitSystem::MetresMillimetres;
        const double end = PutValue(value, 0, main);
        // One tolerance above Fuzz is enough to letter both; when neither is, they are left out
        // altogether.
        if (dim_.dimtol && (dim_.dmtolp > Fuzz || dim_.dmtolm > Fuzz)) PutTolerances(end + text_.spaceWidth / 2);
        if (limits) PutValue(limits->upper, dim_.txtoff + size_, Width(limits->upper.main, size_));
        return std::move(text_);
    }

private:
    struct LimitTexts {
        DimensionText lower;
        DimensionText upper;
    };

    // The value less the minus tolerance and plus the plus tolerance, while the dimension shows limits.
    std::optional<LimitTexts> MakeLimitTexts(double distance) const {
        if (!dim_.dimlim) return std::nullopt;
        // A distance of 10 with plus 0.2 and minus 0.1 gives 9.9 as the lower limit and 10.2 as
        // the upper.
        return LimitTexts{Format(distance - dim_.dmtolm), Format(distance + dim_.dmtolp)};
    }

    DimensionText Format(double distance) const {
        return cvdisst_dim(distance, static_cast<int>(format_.unitSystem), format_, rounding_);
    }

    double Width(std::string_view string, double size) const {
        return txt_strwidth(string, fontSlot_, 1, dim_.dmaspt, size);
    }

    // `main` is the width of the value's main figures.
    double RoomFor(const DimensionText& value, double main) const {
        // The room for a stacked fraction is an estimate: the main figures, two strokes in place
        // of the fraction, and the inch mark if it is shown. PutFraction places the real figures
        // without changing it.
        if (!value.denominator.empty())
            return Width(value.main + "//" + (format_.hideUnitMarks ? "" : InchMark), size_);
        // A numerator without a denominator is a raised digit. Its room is reckoned at a slightly
        // larger size than the one it is normally lettered in.
        if (value.numerator.empty()) return main;
        return AddDimTextWidth(main, value.numerator, RaisedRoom * size_);
    }

    // A text of this size after a running length, and half a blank after it.
    double AddDimTextWidth(double length, std::string_view string, double size) const {
        return length + Width(string, size) + text_.spaceWidth / 2;
    }

    // The wider of the two signed tolerances, and half a blank.
    double AddToleranceTextWidth(double length, const std::string& minus, const std::string& plus) const {
        return length + std::max(Width('+' + plus, size_), Width('-' + minus, size_)) + text_.spaceWidth / 2;
    }

    // These answer how far right they reach.
    double Put(const std::string& string, Point start, double size) {
        return PutMeasured(string, start, size, Width(string, size));
    }

    double PutMeasured(const std::string& string, Point start, double size, double width) {
        // The label only records its place and size; the width serves to find where the next one
        // may start.
        text_.labels.push_back({string, start, size});
        return start.x + width;
    }

    double PutValue(const DimensionText& value, double baseLine, double mainWidth) {
        const double end = PutMeasured(value.main, {0, baseLine}, size_, mainWidth);
        if (!value.denominator.empty()) {
            text_.stacked = true;
            return PutFraction(value, {end, baseLine});
        }
        if (value.numerator.empty()) return end;
        // At a text size of 2 the raised digit starts 1.25 above the base line. The preference
        // below changes its size, not its place.
        const Point raised{end + text_.spaceWidth / 4, baseLine + RaisedSize * size_};
        return Put(value.numerator, raised, Prefs().abnt ? size_ : RaisedSize * size_);
    }

    // The figures tuck in above and below a full-size stroke.
    double PutFraction(const DimensionText& value, Point start) {
        constexpr double Tuck = 0.65;
        const double small = FractionSize * size_;
        const double stroke = Width("/", size_);
        const double above = Width(value.numerator, small);
        const double below = Width(value.denominator, small);
        // One text height along the slanted upright, so that the numerator leans with the font;
        // without slant its x is zero.
        const Point rise = sincos(size_, HalfPi - dim_.dmslnt);

        // Over a narrow stroke, a long numerator would reach back into the value.
        const double overhang = 1.15 * above - stroke / 2;
        // `foot` is the right end of the stroke on the base line. With a stroke 1 wide and a
        // numerator 2 wide, the overhang of 1.8 exceeds the tuck of 1.3, so the stroke starts 1.8
        // after the value and ends at 2.8. The numerator, unslanted, then starts at 2.8 - 1 - 1.8
        // = 0, just where the value ends.
        const Point foot{Put("/", start + Point{std::max(Tuck * above, overhang), 0}, size_), start.y};
        const double markEnd = format_.hideUnitMarks ? foot.x : Put(InchMark, foot + Point{Tuck * below, 0}, size_);
        Put(value.numerator, foot + Point{rise.x - stroke - overhang, 0.8 * rise.y - 0.3 * size_}, small);
        // Either the inch mark or the denominator can reach further right, and a tolerance must
        // start beyond both.
        return std::max(markEnd, Put(value.denominator, foot - Point{0.4 * stroke, 0.12 * size_}, small));
    }

    void PutTolerances(double start) {
        constexpr double Alike = 1e-5;
        const std::string plus = FormatToleranceValue(dim_.dmtolp, format_);
        const std::string minus = FormatToleranceValue(dim_.dmtolm, format_);
        text_.width = AddToleranceTextWidth(text_.width, minus, plus);
        text_.twoTolerances = std::abs(dim_.dmtolp - dim_.dmtolm) >= Alike;
        if (text_.twoTolerances) {
            Put('-' + minus, {start, -size_ / 2}, size_);
            Put('+' + plus, {start, size_ / 2}, size_);
        } else {
            Put(PlusMinus + plus, {start, 0}, size_);
        }
    }

    // Members are initialised in the order of declaration, and text_ measures its blank with dim_,
    // fontSlot_ and size_, so it must stay below them.
    const DimensionPart& dim_;
    const DistanceFormat format_;
    const DimensionRounding rounding_;
    const int fontSlot_;
    const double size_;
    ValueText text_;
};

}  // namespace

ValueText LetterDimensionValue(const DimensionPart& dim, double distance, const DimensionUnits& units) {
    return Letterer(dim, units).Letter(distance);
}

void LetterDimensionValue(const DimensionPart& dim, double distance, const DimensionUnits& units, ValueText& text) {
    // The labels are moved out before the assignment replaces `text`, and their storage comes back
    // within the result. Nothing else of the earlier value remains.
    text = Letterer(dim, units, std::move(text.labels)).Letter(distance);
}

double DimBlankWidth(int fontSlot, double size, double aspect) { return txt_strwidth(" ", fontSlot, 1, aspect, size); }

// FormatToleranceValue also takes the empty answer as the sign that a zero gets no decimals.
std::string DecimalPointText(UnitSystem system) {
    return system == UnitSystem::FeetInchesFractions || system == UnitSystem::InchesFractions ? "" : ".";
}

std::string AppendUnitMark(std::string text, UnitSystem system) {
    switch (system) {
    case UnitSystem::Metres: return text + ' ' + GetMsg(msg::UnitMetres);
    case UnitSystem::Centimetres: return text + ' ' + GetMsg(msg::UnitCentimetres);
    case UnitSystem::Millimetres:
    case UnitSystem::AutomaticMetric: return text + ' ' + GetMsg(msg::UnitMillimetres);
    case UnitSystem::MetresMillimetres:
    case UnitSystem::GroupedMillimetres: return text;
    case UnitSystem::FeetInchesFractions:
    case UnitSystem::FeetInchesHundredths:
    case UnitSystem::DecimalFeet:
    case UnitSystem::InchesFractions:
    case UnitSystem::DecimalInches: return text + InchMark;
    }
    return text;  // a unit system from a file that is none of these
}

// The fractional units write a zero as "0" whatever decimals the drawing shows.
std::string FormatToleranceValue(double tolerance, const DistanceFormat& format) {
    constexpr int MostDecimals = 3;
    // Whatever does not exceed Fuzz, negative values included, is written as a zero below.
    if (tolerance > Fuzz) return cvdisst(tolerance, format);
    const std::string point = DecimalPointText(format.unitSystem);
    // Two fixed decimals give ".00", five are cut to ".000", and none give "0". Without fixed
    // decimals the zero is ".0".
    int decimals = format.fixedDecimals ? std::clamp(format.decimalPlaces, 0, MostDecimals) : 1;
    if (point.empty()) decimals = 0;
    const std::string zero = decimals == 0 ? "0" : point + std::string(decimals, '0');
    return format.hideUnitMarks ? zero : AppendUnitMark(zero, format.unitSystem);
}

}  // namespace zk
