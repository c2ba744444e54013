// Asks which file to sort.
#pragma once

#include <optional>

#include "base/files/file_path.h"

namespace zk {

// Nothing when the user cancels. This is the only time that the tool needs a desktop.
std::optional<FilePath> ChooseIniFile(char* programName);

}  // namespace zk
