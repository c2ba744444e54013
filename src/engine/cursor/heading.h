// Directions that the user enters.
#pragma once

#include "geometry/angles.h"

namespace zk {

// The unit vector of an angle, exact at the quarter turns: a line drawn level is level, not a rounding error off.
inline Point Heading(double direction) {
    constexpr double RoundingError = 1e-14;
    const auto exact = [](double part) { return std::abs(part) < RoundingError ? 0 : part; };
    return {exact(std::cos(direction)), exact(std::sin(direction))};
}

}  // namespace zk
