// The lettering of a dimension: its value with a stacked fraction or a raised digit, its tolerances and its limits.
#pragma once

#include <vector>

#include "kernel/model/dimensions/dimension_layout.h"

namespace zk {

// In a frame of its own: x runs along the value's base line from its start.
struct ValueText {
    std::vector<DimensionLabel> labels;
    double width = 0;  // the room that is made for it
    double spaceWidth = 0;
    bool twoTolerances = false;  // they reach half a line above and below the value
    bool neverTurned = false;    // its unit system keeps it along the line even where it does not fit
};

ValueText LetterDimensionValue(const DimensionPart& dim, double distance, const DimensionUnits& units);

}  // namespace zk
