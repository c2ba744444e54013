// The text that the desktop's clipboard holds.
#pragma once

#include <string>

namespace zk {

// In Windows-1252; empty when the clipboard holds no text.
std::string ClipboardText();

}  // namespace zk
