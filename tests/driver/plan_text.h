// Plan lines as short texts in inches, so that a test can compare the lines it expects with those that were drawn.
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <tuple>

#include "geometry/shapes.h"

namespace zk::test {

// Drawing units as inches, to two places, and never "-0.00".
inline std::string InchesText(double units) {
    constexpr double Inch = 32;
    return fmt::format("{:.2f}", std::round(units / Inch * 100) / 100 + 0.0);
}

// "x,y x,y" in inches, the lower end first.
inline std::string SegmentText(Segment line) {
    if (std::tie(line.to.x, line.to.y) < std::tie(line.from.x, line.from.y)) std::swap(line.from, line.to);
    return fmt::format("{},{} {},{}", InchesText(line.from.x), InchesText(line.from.y), InchesText(line.to.x),
                       InchesText(line.to.y));
}

}  // namespace zk::test
