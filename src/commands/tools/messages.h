#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NewName{4907, "Type the new name:"};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Rename{1304, "Rename", "Rename", "Give it another name"};

}  // namespace zk::lbl
