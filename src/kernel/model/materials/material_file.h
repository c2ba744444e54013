// Material files. One is an INI text whose [Material] "Name" names the section that describes the material.
#pragma once

#include <optional>
#include <string_view>

#include "base/files/file_path.h"
#include "kernel/records/material.h"

namespace zk {

// A relative name is looked for in the base folder of materials. The material is named after the file, and has no
// number yet. Nothing when the file cannot be read or describes none.
std::optional<TMaterialRec> ReadMaterialFile(const FilePath& name);

// Red, green and blue as fractions of 1, separated by commas. A missing part is 0.
Rgb ParseRGBText(std::string_view text);

}  // namespace zk
