// The texts of the undo history windows.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ClearUndoBufferCaption{9260, "Clear the undo buffer"};

}  // namespace zk::msg
