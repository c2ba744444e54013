// Texts of the angular dimension.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg NotALineOrWall{513, "That is neither a line nor a wall. Click a line or a wall."};
inline constexpr Msg ClickDimArc{747, "Click where the dimension arc goes."};
inline constexpr Msg AngleText{748, "Text of the angle:"};
// The placement step asks this while the text fits the gap in the arc, and msg::NoRoomForText when
// it does not.
inline constexpr Msg ClickTextOrOnArc{749, "Click where the text goes, or choose Exit to put it in the arc."};
}  // namespace zk::msg
