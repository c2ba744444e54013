// The names of the fonts that can be chosen: the files of the font folder, and the installed TrueType families.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kernel/records/text_format.h"

namespace zk {

// For the start of the program. It also settles the default TrueType family, in the settings too.
void LoadFontLists();

// Files are listed without their extension; families are sorted, and their words capitalised.
std::span<const std::string> FontList(FontKind kind);
// In any case.
bool IsInFontList(FontKind kind, std::string_view name);

}  // namespace zk
