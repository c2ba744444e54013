// "Macro Output": a window that shows a text of a macro's, each "+nl" in it a line break.
#pragma once

#include <string>
#include <string_view>

namespace zk {

// The text with every "+nl", in any case, made a line break.
std::string MacroOutputText(std::string_view text);

// Opens another window with the text, and goes on without waiting; the windows stay until the user closes them.
void ShowMacroOutput(std::string_view text);

using MacroOutputShower = void (*)(std::string_view text);
void SetMacroOutputShower(MacroOutputShower shower);

}  // namespace zk
