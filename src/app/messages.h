// The messages of the program's start.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg DoesNotExist{9112, " does not exist."};  // behind the name of a file that start-up needs
// Behind the name of the label file.
inline constexpr Msg HasNoLabels{9521, " holds no labels. Delete it, and the next start will restore it."};

}  // namespace zk::msg
