// Distances as they are typed: numbers and points, without marks. 12'-6 1/2" is typed 12.6.1/2.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/units/formats.h"

namespace zk {

// The text to offer for editing. Empty when the distance is too large for the unit system.
std::string tostr(double distance, const DistanceFormat& format, FixedDecimals fixed = FixedDecimals::Ignore);

// A plain typed distance, in drawing units. An empty text is 0.
std::optional<double> todis(std::string_view text, UnitSystem system);

// A distance that may name its own unit, as 5'-6 1/2", 3/4 or 25cm do. One that names none is read as by todis.
std::optional<double> ReadMarkedDistance(std::string_view text, UnitSystem system);

// What is typed at a prompt: a plain distance, or one that names its unit, with or without a sign.
std::optional<double> ReadTypedDistance(std::string_view text, UnitSystem system);

}  // namespace zk
