// Asks before a file is written over.
#pragma once

#include "base/files/file_path.h"

namespace zk {

// As the test without a question; but the user must agree to replace a file, and is told when it cannot be written.
enum class AskUser : bool { No, Yes };
bool CanWriteFile(const FilePath& name, AskUser ask);

}  // namespace zk
