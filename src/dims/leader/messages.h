// The messages of the leader of a dimension's text.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg ClickLeaderStart{862, "Click where the leader of the text starts."};
inline constexpr Msg ClickLeaderSecond{863, "Click the next point of the leader."};
inline constexpr Msg ClickLeaderNext{864,
                                     "Click the next point of the leader, or choose Exit to put the text at the last."};
}  // namespace zk::msg
