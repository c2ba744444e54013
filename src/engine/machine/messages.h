/*
 * Defines the numbered message for commands nested too deeply.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg CommandsNestedTooDeeply{1367, "Too many commands were open inside each other. All were ended."};

}  // namespace zk::msg
