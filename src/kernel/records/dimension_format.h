// The choices that a dimension copies from the drawing's dimension settings.
#pragma once

#include <cstdint>

namespace zk {

enum class Terminator : std::int32_t { Arrow, Tick, Dot };
enum class DimensionDirection : std::int32_t { Horizontal, Vertical, Aligned, Rotated };

}  // namespace zk
