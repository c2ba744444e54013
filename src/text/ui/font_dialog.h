// The font dialog, which edits a text-style record, and the dialog that asks for a font name.
#pragma once

#include <string>

#include "text/styles/text_style.h"

namespace zk {

// True when the user confirmed. The first two modes also write the result into the drawing's settings. While a key
// macro is playing, the dialog is not shown: the macro types a font or a text-style name instead.
bool RunFontDialog(FontDialogMode mode, TTextStyleRec& style, TTFProperties& trueType);

// True when a font was chosen; the name is cut to the longest allowed. While a key macro is playing, the macro types
// the name, with or without its extension.
bool FontNameDialog(std::string& name, std::size_t longest, FontKind& kind);

}  // namespace zk
