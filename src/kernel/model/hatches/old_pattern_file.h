// The older form of the pattern library: one text file of every pattern, with their defaults in an INI file beside
// it, split into a library file for each pattern.
//
//     *Brick, running bond        the title, which names the file and its section of defaults
//     0,0,0,0,0,0,8               its lines, up to an empty line or the next title
#pragma once

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

FilePath DefaultOldHatchPatternFile();

// Without a file, the default one is converted, once. After that first conversion the user is asked before a library
// file is replaced. A file that cannot be read changes nothing.
Result<> ConvertOldHatchPatternFile(const FilePath& file = {});

}  // namespace zk
