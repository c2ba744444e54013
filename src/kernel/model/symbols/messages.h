// What the symbol table tells the user, and the name of its fallback layer.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SymbolLayerName{4305, "0", Msg::Data};
inline constexpr Msg Working{5542, "Working... "};  // shown alone while the work lasts

// Symbol and layer files. A title has at most 24 characters.
inline constexpr Msg LayerFileTitle{2172, "Zandrik layer file v", Msg::Data};
inline constexpr Msg SymbolFileTitle{2173, "Zandrik symbol file v", Msg::Data};
inline constexpr Msg ClipboardFileTitle{2185, "Zandrik clipboard v", Msg::Data};
inline constexpr Msg LayerFileExtension{4146, ".zly", Msg::Data};
inline constexpr Msg CannotCreateFile{4480, "This file could not be written: "};
inline constexpr Msg NotCompleted{1654, "That could not be completed."};
inline constexpr Msg SymbolIsThisDrawing{4800, "A drawing cannot be placed in itself as a symbol."};
inline constexpr Msg NotASymbolFile{9170, "This is not a symbol file: "};
inline constexpr Msg SymbolFileTooOld{9171, "Symbol files from before version 11 cannot be read: "};
inline constexpr Msg SymbolFileDamaged{9172, "This symbol file is damaged, and was not read: "};
inline constexpr Msg LayerFileTooOld{9910, "Layer files from before version 11 cannot be read: "};
inline constexpr Msg LayerFileUnreadable{9911, "This is not a layer file, or it is damaged: "};

}  // namespace zk::msg
