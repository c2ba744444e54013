// The program's modules: code that links a library which most runs never need, built beside the program in lib/zandrik
// and loaded the first time it is asked for, so that a start does not pay for it.
#pragma once

#include <string_view>

#include "base/result.h"

namespace zk {

// The address of `entry` in the module file `module` (as "zandrik-web.so"), or the loader's reason. A module is loaded
// once and stays: what it made may outlive any one call.
Result<void*> ModuleEntry(std::string_view module, const char* entry);

}  // namespace zk
