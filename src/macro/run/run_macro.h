// The Macros command, which chooses a compiled macro and runs it, and the state in which its machine runs.
#pragma once

#include "base/files/file_path.h"

namespace zk {

void RegisterRunMacro();

// A macro's file as Macros runs it: a name without an extension is a compiled macro, or a macro library when only
// that one exists.
FilePath WithMacroExtension(FilePath path);

}  // namespace zk
