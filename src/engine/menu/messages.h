#pragma once

#include "base/message.h"

namespace zk::lbl {

inline constexpr Label Exit{233, "Exit", "Exit", "Go back one step. A right click does the same."};

}  // namespace zk::lbl
