// Puts the sections and entries of an INI file in alphabetical order.
#pragma once

#include <locale>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// "General" and "Paths" come first. A comment goes with the line that it stands above, and the file's last
// comments stay at the end of the section they close. Blank lines and the entries before the first section are
// dropped; a repeated section is merged.
std::string SortedIni(std::string_view text, const std::locale& locale);

// A name without a folder is looked for beside the tool. A missing file, and the tool itself, are left alone.
Result<> SortIniFile(const FilePath& name, const FilePath& tool, const std::locale& locale);

}  // namespace zk
