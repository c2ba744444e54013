// What the material table tells the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NoMaterialEntry{-1637, "(none)"};

}  // namespace zk::msg
