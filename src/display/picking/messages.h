// What picking tells the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NothingPicked{101, "There is nothing to select there. Click closer to an entity."};

}  // namespace zk::msg
