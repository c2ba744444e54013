#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg SymbolFileWritten{14700, "The symbol was written to this file: "};  // then the file's name
// Then the symbol's name.
inline constexpr Msg SymbolNotInDrawing{14701, "Nothing was written, because the drawing has no symbol of this name: "};
inline constexpr Msg SymbolFileUnnamed{14702, "The symbol file has no name, so nothing was written."};
}  // namespace zk::msg
