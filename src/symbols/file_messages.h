// The filter of the file dialogs that choose symbol files.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SymbolFileFilter{2852, "Symbols (*.zsy)|*.zsy|All files (*.*)|*.*"};

}  // namespace zk::msg
