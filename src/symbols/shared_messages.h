// What the symbol commands share with the menus above them: the filter of symbol files, the
// extension of templates, the end of a question about a name, the title of the template menu.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg SymbolFileFilter{2852, "Symbols (*.zsy)|*.zsy|All files (*.*)|*.*"};
inline constexpr Msg TemplateExtension{376, ".ztm", Msg::Data};
inline constexpr Msg TemplateFilter{4165, "Templates|*.ztm|All files|*|"};
inline constexpr Msg AfterNameInQuestion{678, "?"};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Template{27, "Template", "Template", "Insert and manage symbols"};

}  // namespace zk::lbl
