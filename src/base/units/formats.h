// How a drawing writes and reads its distances and angles. The numbers of the enums are stored in drawing files.
#pragma once

#include <cstdint>

namespace zk {

// The drawing unit is 1/32 inch.
inline constexpr int UnitsPerInch = 32;
inline constexpr int UnitsPerFoot = 12 * UnitsPerInch;
inline constexpr double MillimetresPerUnit = 0.79375;

enum class UnitSystem : std::int32_t {
    FeetInchesFractions,   // 4'-6 1/2"
    FeetInchesHundredths,  // 4'-6.50"
    DecimalFeet,           // 4.25'
    Metres,                // 1.2192 m
    InchesFractions,       // 54 1/2"
    DecimalInches,         // 54.50"
    Centimetres,           // 121.92 cm
    Millimetres,           // 1219.20 mm
    AutomaticMetric,       // mm, cm or m, by size
    MetresMillimetres,     // 1.219 m; in a dimension the last digit is raised
    GroupedMillimetres,    // 1 219
};

struct DistanceFormat {
    UnitSystem unitSystem = UnitSystem::FeetInchesFractions;
    bool fixedDecimals = false;
    std::int32_t decimalPlaces = 3;
    bool hideUnitMarks = false;
    bool stackedFractions = false;  // in dimensions only

    bool operator==(const DistanceFormat&) const = default;
};

// Whether a text that is offered for editing heeds the drawing's fixed decimals, and so may lose precision.
enum class FixedDecimals : bool { Ignore, Apply };

enum class RoundingMethod : std::int32_t { Up, Nearest, Down };

// How dimensions round what they measure. The increments are in drawing units.
struct DimensionRounding {
    bool on = false;
    RoundingMethod method = RoundingMethod::Nearest;
    double imperialIncrement = 1;
    double metricIncrement = 1 / MillimetresPerUnit;

    bool operator==(const DimensionRounding&) const = default;
};

enum class AngleStyle : std::int32_t { DegreesMinutesSeconds, Bearings, Azimuth, DecimalDegrees, Radians, Grads };

struct AngleFormat {
    AngleStyle style = AngleStyle::DegreesMinutesSeconds;
    double baseAngle = 0;  // the direction of the user's angle 0, in radians
    bool clockwise = false;

    bool operator==(const AngleFormat&) const = default;
};

// Angles have no decimals of their own: they are written with those of the distances.
struct UnitFormats {
    DistanceFormat distance;
    AngleFormat angle;

    bool operator==(const UnitFormats&) const = default;
};

// Drawing units in the main unit of a system: its foot, inch, metre, centimetre or millimetre.
constexpr double UnitFactor(UnitSystem system) {
    using enum UnitSystem;
    switch (system) {
    case FeetInchesFractions:
    case FeetInchesHundredths:
    case DecimalFeet: return UnitsPerFoot;
    case InchesFractions:
    case DecimalInches: return UnitsPerInch;
    case Metres:
    case AutomaticMetric:
    case MetresMillimetres: return 1000 / MillimetresPerUnit;
    case Centimetres: return 10 / MillimetresPerUnit;
    case Millimetres:
    case GroupedMillimetres: return 1 / MillimetresPerUnit;
    }
    return 1;
}

}  // namespace zk
