// Asking for one of the scales of the drawing's list.
#pragma once

#include <optional>

#include "engine/command.h"

namespace zk {

// The record of StateId::GetScale.
struct ScaleArgs {
    std::optional<int> index;  // from 1; nothing after Cancel
};

Next AskScale(Action<int> then, Action<> cancel = Next::Return);

}  // namespace zk
