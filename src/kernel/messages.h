// What several parts of the kernel tell the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg LayerLocked{2468, "That layer is locked. Nothing was changed."};
inline constexpr Msg AddFailed{-41, "There is no room to add that to the drawing."};

}  // namespace zk::msg
