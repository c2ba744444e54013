#include "kernel/model/dimensions/value_text.h"

#include <algorithm>

#include "base/settings/preferences.h"
#include "base/units/distance_text.h"
#include "base/units/messages.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/text_box.h"

namespace zk {
namespace {

const std::string InchMark = "\"";
const std::string PlusMinus = "\xB1";

// Shares of the text size.
constexpr double FractionSize = 0.6;
constexpr double RaisedSize = 0.625;
constexpr double RaisedRoom = 0.65;

DistanceFormat FormatOf(const DimensionPart& dim, const DistanceFormat& ofDrawing) {
    if (dim.dmunits < DimensionPart::OwnUnits || dim.dmunits > DimensionPart::MaxUnits) return ofDrawing;
    return {.unitSystem = UnitSystem{dim.dmunits - DimensionPart::OwnUnits},
            .fixedDecimals = dim.dmshowdec,
            .decimalPlaces = dim.dmdecimals,
            .hideUnitMarks = dim.dmunitmark,
            .stackedFractions = dim.dmstack};
}

std::string ZeroDigits(const DistanceFormat& format) {
    constexpr int MostDecimals = 3;
    using enum UnitSystem;
    if (format.unitSystem == FeetInchesFractions || format.unitSystem == InchesFractions) return "0";
    const int decimals = format.fixedDecimals ? std::clamp(format.decimalPlaces, 0, MostDecimals) : 1;
    return decimals == 0 ? "0" : '.' + std::string(decimals, '0');
}

std::string ZeroUnitMark(UnitSystem system) {
    switch (system) {
    case UnitSystem::Metres: return ' ' + GetMsg(msg::UnitMetres);
    case UnitSystem::Centimetres: return ' ' + GetMsg(msg::UnitCentimetres);
    case UnitSystem::Millimetres:
    case UnitSystem::AutomaticMetric: return ' ' + GetMsg(msg::UnitMillimetres);
    case UnitSystem::MetresMillimetres:
    case UnitSystem::GroupedMillimetres: return "";
    default: return InchMark;
    }
}

std::string ToleranceText(double tolerance, const DistanceFormat& format) {
    if (tolerance > 0) return cvdisst(tolerance, format);
    return ZeroDigits(format) + (format.hideUnitMarks ? "" : ZeroUnitMark(format.unitSystem));
}

class Letterer {
public:
    Letterer(const DimensionPart& dim, const DimensionUnits& units)
        : dim_(dim),
          format_(FormatOf(dim, units.format)),
          rounding_(units.rounding),
          fontSlot_(FontIndexByName(dim.dimfont, dim.dmwinfont ? FontKind::TrueType : FontKind::Shx)),
          size_(dim.dmtxtsz),
          text_{.spaceWidth = Width(" ", size_)} {}

    ValueText Letter(double distance) && {
        const DimensionText value = Format(dim_.dimlim ? distance - dim_.dmtolm : distance);
        text_.width = RoomFor(value);
        text_.neverTurned = format_.unitSystem >= UnitSystem::MetresMillimetres;
        const double end = PutValue(value, 0);
        if (dim_.dimtol && (dim_.dmtolp > Fuzz || dim_.dmtolm > Fuzz)) PutTolerances(end + text_.spaceWidth / 2);
        if (dim_.dimlim) PutValue(Format(distance + dim_.dmtolp), dim_.txtoff + size_);
        return std::move(text_);
    }

private:
    DimensionText Format(double distance) const {
        return cvdisst_dim(distance, static_cast<int>(format_.unitSystem), format_, rounding_);
    }

    double Width(std::string_view string, double size) const {
        return txt_strwidth(string, fontSlot_, 1, dim_.dmaspt, size);
    }

    double RoomFor(const DimensionText& value) const {
        if (!value.denominator.empty())
            return Width(value.main + "//" + (format_.hideUnitMarks ? "" : InchMark), size_);
        const double main = Width(value.main, size_);
        if (value.numerator.empty()) return main;
        return main + Width(value.numerator, RaisedRoom * size_) + text_.spaceWidth / 2;
    }

    // These answer how far right they reach.
    double Put(const std::string& string, Point start, double size) {
        text_.labels.push_back({string, start, size});
        return start.x + Width(string, size);
    }

    double PutValue(const DimensionText& value, double baseLine) {
        const double end = Put(value.main, {0, baseLine}, size_);
        if (!value.denominator.empty()) return PutFraction(value, {end, baseLine});
        if (value.numerator.empty()) return end;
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
        const Point rise = sincos(size_, HalfPi - dim_.dmslnt);

        // Over a narrow stroke, a long numerator would reach back into the value.
        const double overhang = 1.15 * above - stroke / 2;
        const Point foot{Put("/", start + Point{std::max(Tuck * above, overhang), 0}, size_), start.y};
        const double markEnd = format_.hideUnitMarks ? foot.x : Put(InchMark, foot + Point{Tuck * below, 0}, size_);
        Put(value.numerator, foot + Point{rise.x - stroke - overhang, 0.8 * rise.y - 0.3 * size_}, small);
        return std::max(markEnd, Put(value.denominator, foot - Point{0.4 * stroke, 0.12 * size_}, small));
    }

    void PutTolerances(double start) {
        constexpr double Alike = 1e-5;
        const std::string plus = ToleranceText(dim_.dmtolp, format_);
        const std::string minus = ToleranceText(dim_.dmtolm, format_);
        text_.width += std::max(Width('+' + plus, size_), Width('-' + minus, size_)) + text_.spaceWidth / 2;
        text_.twoTolerances = std::abs(dim_.dmtolp - dim_.dmtolm) >= Alike;
        if (text_.twoTolerances) {
            Put('-' + minus, {start, -size_ / 2}, size_);
            Put('+' + plus, {start, size_ / 2}, size_);
        } else {
            Put(PlusMinus + plus, {start, 0}, size_);
        }
    }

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

}  // namespace zk
