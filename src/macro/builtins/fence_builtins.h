// The built-ins that build fences around walls, and read and write the articles of entities and of the drawing.
#pragma once

#include <span>

#include "macro/builtins/builtin_op.h"

namespace zk {

// Every operation of the family, for the op table.
std::span<const BuiltinOp> MacroFenceOps();

}  // namespace zk
