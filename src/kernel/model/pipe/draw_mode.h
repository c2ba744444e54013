// Why an entity is being drawn. Macros see the numbers.
#pragma once

#include <cstdint>

namespace zk {

enum class DrawMode : std::int32_t {
    RebuildText = -3,  // text objects inside references generate their entities anew; nothing is drawn
    Unlisted = -2,     // for measuring, picking and previews: the display list takes no notice
    Drag = -1,
    Erase = 0,
    Draw = 1,
    Images = 10,  // the pass of a plot that prints the raster images
};

// A mode can also ask that arcs and circles show their full 3D shape.
inline constexpr std::int32_t SolidArcsOffset = 100;

constexpr DrawMode WithSolidArcs(DrawMode mode) { return DrawMode{static_cast<std::int32_t>(mode) + SolidArcsOffset}; }
constexpr bool HasSolidArcs(DrawMode mode) { return mode >= WithSolidArcs(DrawMode::RebuildText); }

constexpr DrawMode WithoutSolidArcs(DrawMode mode) {
    return HasSolidArcs(mode) ? DrawMode{static_cast<std::int32_t>(mode) - SolidArcsOffset} : mode;
}

}  // namespace zk
