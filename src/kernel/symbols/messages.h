// What the symbol table tells the user, and the name of its fallback layer.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SymbolLayerName{4305, "0", Msg::Data};
inline constexpr Msg Working{5542, "Working... "};

}  // namespace zk::msg
