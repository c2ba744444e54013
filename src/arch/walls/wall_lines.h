// Where the lines of a wall lie beside its reference line.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/shapes.h"

namespace zk {

// What lies on the reference line. A value k above 0 is the style's line k + 1.
enum class WallJustification : std::int8_t { FirstLine = -2, Centre, LastLine, SecondLine, ThirdLine };

// The two faces, which are the style's first and last line, and then its inner lines. All run one way.
using WallLines = std::vector<Segment>;
inline constexpr std::size_t FirstFace = 0, SecondFace = 1, FirstInnerLine = 2, SecondInnerLine = 3;

// The style's line, from 0, at a position in WallLines.
constexpr std::size_t StyleLineAt(std::size_t position, std::size_t count) {
    return position == FirstFace ? 0 : position == SecondFace ? count - 1 : position - 1;
}

// `depths` has each line's distance from the first. The wall runs from its first line to the right, unless flipped.
WallLines OffsetWallLines(const Segment& along, std::span<const double> depths, WallJustification justification,
                          bool flip);

}  // namespace zk
