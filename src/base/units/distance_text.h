// Distances as they are shown: in prompts, reports and dimensions. For the form that is typed, see distance_entry.h.
#pragma once

#include <optional>
#include <string>

#include "base/units/formats.h"

namespace zk {

// Metres, centimetres, millimetres and the systems built on them.
bool IsMetric(UnitSystem system);

// The text of a distance in drawing units, without its sign.
std::string cvdisst(double distance, const DistanceFormat& format);
std::string SignedDisText(double distance, const DistanceFormat& format);
// With at least three decimals, for sizes on paper.
std::string DisToTextFine(double distance, DistanceFormat format);

// As a dimension reads on one line: rounded to the increment, and without a leading 0 for the inches.
std::string cvdisst_full(double distance, const DistanceFormat& format, const DimensionRounding& rounding);

struct DimensionText {
    std::string main;
    std::string numerator;  // of a stacked fraction; without a denominator, the raised millimetre digit
    std::string denominator;
};

// As a dimension is drawn. The unit system is the number that the dimension stores, which may carry an extra 100.
DimensionText cvdisst_dim(double distance, int unitSystem, DistanceFormat format, const DimensionRounding& rounding);

// A multiple of the increment, which counts as a whole number. An increment that comes to 0 does not round.
double round_to_increment(double increment, double value, RoundingMethod method);

enum class PointLayout { Parentheses, Columns };
std::string PointToText(double x, double y, std::optional<double> z, const DistanceFormat& format,
                        PointLayout layout = PointLayout::Parentheses);

}  // namespace zk
