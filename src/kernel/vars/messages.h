// The names that a new drawing starts with.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Each is followed by a number.
inline constexpr Msg QuickViewName{275, "View ", Msg::Data};
inline constexpr Msg SetName{1384, "Set ", Msg::Data};

}  // namespace zk::msg
