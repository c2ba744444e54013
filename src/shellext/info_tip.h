// The few lines that describe a drawing file to a file manager.
#pragma once

#include <string>

#include "base/files/file_path.h"

namespace zk {

// Its type, its header's text and its sizes, on lines that a carriage return divides. Empty when it cannot be read.
std::string GetInfoTip(const FilePath& name);

}  // namespace zk
