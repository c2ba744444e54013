// How lengths, angles and areas are read and written.
#pragma once

#include "base/units/formats.h"

namespace zk {

struct UnitVars : UnitFormats {
    double accuracy = 1;        // copied into dimensions
    bool showSign = true;       // displayed distances may be negative
    double exchangeScale = 32;  // drawing units to one unit of a DWG or DXF file

    bool operator==(const UnitVars&) const = default;
};

// What a further measurement does to the running total.
enum class SumSign { Subtract = -1, None, Add };

struct AreaVars {
    UnitSystem unitSystem = UnitSystem::FeetInchesFractions;
    bool acres = false;
    bool fixedDecimals = true;
    int decimalPlaces = 2;
    bool pickOutline = false;  // outlines are picked, not drawn
    SumSign perimeterSum = SumSign::None;
    SumSign areaSum = SumSign::None;

    bool operator==(const AreaVars&) const = default;
};

}  // namespace zk
