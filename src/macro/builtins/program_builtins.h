// The built-ins that reach outside the drawing: starting programs, and reading and writing keys of any INI file that
// the macro names. Also the small built-ins that only move constants or take their arguments and do nothing.
#pragma once

#include <span>

#include "base/files/file_path.h"
#include "macro/builtins/builtin_op.h"

namespace zk {

// Every operation of the family, for the op table.
std::span<const BuiltinOp> MacroProgramOps();

// The file that a macro's INI name stands for: a bare name lies in the profile, beside the program's own settings.
FilePath MacroIniFile(std::string_view name);

}  // namespace zk
