/*
 * Holds the numbered message and the menu labels of the corner tools as inline constants, so
 * several source files can include them without defining them twice.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg LinkedWallLine{2245, "That line is a linked wall line, which this tool leaves alone."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Fillet{45, "Fillet", "Fillet", "Round off the corner between two entities with an arc"};
inline constexpr Label Chamfer{396, "Chamfer", "Chamfer", "Cut off the corner between two lines or walls"};
inline constexpr Label TwoLineTrim{398, "2-Trim", "Two-Line Trim", "Trim or lengthen two entities to where they meet"};

}  // namespace zk::lbl
