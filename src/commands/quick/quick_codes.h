// The table of quick commands.
#pragma once

#include <optional>

#include "engine/machine/state.h"

namespace zk {

std::optional<Next> CarryOutQuickCode(int code);

}  // namespace zk
