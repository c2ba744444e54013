#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg CopiesJoinedSet{1389, "The copies were added to the active selection set."};

}  // namespace zk::msg
