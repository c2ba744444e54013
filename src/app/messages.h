// The messages of the program's start.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg DoesNotExist{9112, " does not exist."};

}  // namespace zk::msg
