/*
 * Writes an area or volume as a number and a unit name. The drawing's unit system picks the unit,
 * for automatic metric by the size of the value; the value is divided into that unit, formatted by
 * cvrealst and given its name. Acres replace the unit for areas in feet or inches. The preference
 * for raised figures decides both how names are built and whether unitmark_replace has anything to
 * do.
 */
#include "kernel/model/measures/measure_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/settings/preferences.h"
#include "base/text/numbers.h"
#include "geometry/scalar.h"
#include "kernel/model/measures/messages.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr double SquareFeetPerAcre = 43'560;
constexpr int FreeDecimals = 12;

struct Unit {
    double length;  // in drawing units
    Msg areaName;
    Msg volumeName;
    bool imperial = false;

    // Divides by the unit's length squared for an area and cubed for a volume.
    double Convert(double value, Quantity quantity) const {
        return value / (Square(length) * (quantity == Quantity::Volume ? length : 1));
    }
};

constexpr Unit Foot{UnitsPerFoot, msg::AreaFeet, msg::VolumeFeet, true};
constexpr Unit Inch{UnitsPerInch, msg::AreaInches, msg::VolumeInches, true};
constexpr Unit Metre{UnitFactor(UnitSystem::Metres), msg::AreaMetres, msg::VolumeMetres};
constexpr Unit Centimetre{UnitFactor(UnitSystem::Centimetres), msg::AreaCentimetres, msg::VolumeCentimetres};
constexpr Unit Millimetre{UnitFactor(UnitSystem::Millimetres), msg::AreaMillimetres, msg::VolumeMillimetres};

Unit MetricUnitToSuit(double value, Quantity quantity) {
    // Goes from large to small and takes the first unit that gives at least 1: half a square metre
    // becomes 5000 square centimetres, and half a square centimetre becomes 50 square millimetres.
    // Zero ends in millimetres. The sign plays no part.
    for (const Unit& unit : {Metre, Centimetre}) {
        if (std::abs(unit.Convert(value, quantity)) >= 1) return unit;
    }
    return Millimetre;
}

std::optional<Unit> UnitFor(UnitSystem system, double value, Quantity quantity) {
    using enum UnitSystem;
    switch (system) {
    case FeetInchesFractions:
    case FeetInchesHundredths:
    case DecimalFeet: return Foot;
    case InchesFractions:
    case DecimalInches: return Inch;
    case Metres:
    case GroupedMillimetres: return Metre;
    case Centimetres: return Centimetre;
    case Millimetres: return Millimetre;
    case AutomaticMetric:
    case MetresMillimetres: return MetricUnitToSuit(value, quantity);
    }
    // Reached only by a value outside the enumeration, which cvmeasst turns into the empty text.
    return std::nullopt;
}

std::string UnitName(const Unit& unit, Quantity quantity) {
    const bool area = quantity == Quantity::Area;
    const std::string name = GetMsg(area ? unit.areaName : unit.volumeName);
    // The pieces bring their own leading spaces: " m" gets the raised figure behind it, or " sq"
    // in front to make " sq m".
    if (Prefs().superscriptedAreasAndVolumes) return name + GetMsgChar(area ? msg::SquaredCode : msg::CubedCode);
    return GetMsg(area ? msg::SquareUnits : msg::CubicUnits) + name;
}

}  // namespace

std::string cvmeasst(const TDrawingVars& vars, Quantity quantity, double value) {
    const std::optional<Unit> unit = UnitFor(vars.areas.unitSystem, value, quantity);
    if (!unit) return {};
    if (unit->imperial && vars.areas.acres && quantity == Quantity::Area) {
        // Converted through Foot even when the unit is inches, since the divisor counts square
        // feet: 87,120 of them make 2 acres. This comes before the test for hidden marks, so the
        // word is kept regardless.
        return cvrealst(vars.areas, Foot.Convert(value, quantity) / SquareFeetPerAcre) + GetMsg(msg::Acres);
    }
    const std::string number = cvrealst(vars.areas, unit->Convert(value, quantity));
    // Only feet and inches can lose their name; metric units show it whatever the setting.
    return unit->imperial && vars.units.distance.hideUnitMarks ? number : number + UnitName(*unit, quantity);
}

std::string cvrealst(const AreaVars& format, double value) {
    if (format.fixedDecimals) return FixedText(value, format.decimalPlaces);
    return WithFreeDecimals(FixedText(value, FreeDecimals));
}

std::string unitmark_replace(std::string text, MapTowards font, Quantity quantity) {
    if (!Prefs().superscriptedAreasAndVolumes) return text;
    // Swaps every character with the code, wherever it stands in the text.
    const auto replace = [&](Msg from, Msg to) { std::ranges::replace(text, GetMsgChar(from), GetMsgChar(to)); };
    if (quantity == Quantity::Area) {
        replace(msg::SquaredCode, font == MapTowards::TrueType ? msg::TrueTypeSquaredCode : msg::VectorSquaredCode);
    } else if (font == MapTowards::TrueType) {
        replace(msg::CubedCode, msg::TrueTypeCubedCode);
    } else {
        replace(msg::TrueTypeCubedCode, msg::VectorCubedCode);
    }
    return text;
}

}  // namespace zk
