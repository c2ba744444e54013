// The built-ins that compute: real functions, point arithmetic, distances and products, matrices, coordinate systems,
// polygon tests, clipping and the crossings of lines, circles and arcs.
#pragma once

#include <span>

#include "macro/builtins/builtin_op.h"

namespace zk {

// Every operation of the family, for the op table.
std::span<const BuiltinOp> MacroBuiltinOps();

}  // namespace zk
