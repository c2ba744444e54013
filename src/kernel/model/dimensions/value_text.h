// The lettering of a dimension: its value with a stacked fraction or a raised digit, its tolerances and its limits.
#pragma once

#include <string>
#include <vector>

#include "kernel/model/dimensions/dimension_layout.h"

namespace zk {

// In a frame of its own: x runs along the value's base line from its start.
struct ValueText {
    std::vector<DimensionLabel> labels;
    double width = 0;  // the room that is made for it
    double spaceWidth = 0;
    int fontSlot = 0;            // of the dimension's font, as it was found for measuring the labels
    bool twoTolerances = false;  // they reach half a line above and below the value
    bool neverTurned = false;    // its unit system keeps it along the line even where it does not fit
    bool stacked = false;        // it has a fraction with its figures above and below a stroke
};

ValueText LetterDimensionValue(const DimensionPart& dim, double distance, const DimensionUnits& units);
// The same into `text`, whose labels keep the room that they had, as a dimension drawn after another wants.
void LetterDimensionValue(const DimensionPart& dim, double distance, const DimensionUnits& units, ValueText& text);

// The width of one blank in a dimension's font, the gap between a value and what follows it.
double DimBlankWidth(int fontSlot, double size, double aspect);

// "." where the units write decimals; the fractional units write none.
std::string DecimalPointText(UnitSystem system);

// The text followed by the mark of the units; the grouped metric units have none.
std::string AppendUnitMark(std::string text, UnitSystem system);

// A tolerance as a dimension letters it, without its sign. A zero keeps the decimals and the unit mark of the units, so
// that it reads as a length.
std::string FormatToleranceValue(double tolerance, const DistanceFormat& format);

}  // namespace zk
