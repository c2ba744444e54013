// Writing a measured value into the drawing as text, with its raised digit or its stacked fraction.
#pragma once

#include <string>

#include "base/units/distance_text.h"
#include "geometry/point.h"

namespace zk {

// The value's texts at `at` with the drawing's text settings: the main text, and after it either a raised digit (a
// numerator without a denominator) or a fraction of a "/", an inch mark where unit marks are shown, and the two
// numbers. False when the main text could not be added, as on a locked layer; nothing else is placed then.
bool PlaceMeasureText(const DimensionText& value, Point at);

// A distance split as a dimension shows it, in the drawing's units, without rounding to an increment.
DimensionText MeasureDistanceParts(double distance);

}  // namespace zk
