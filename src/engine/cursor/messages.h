/*
 * Holds the words that tell the user which way a selection box selects.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SelectingByCrossing{2304, "Crossing: selects what lies inside the box or crosses its border."};
inline constexpr Msg SelectingByWindow{2305, "Window: selects what lies wholly inside the box."};

}  // namespace zk::msg
