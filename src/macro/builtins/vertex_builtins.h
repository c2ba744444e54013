// The built-ins that build and edit the vertex chains of polylines, and the voids of polygons and polylines.
#pragma once

#include <span>

#include "macro/builtins/builtin_op.h"

namespace zk {

// Every operation of the family, for the op table.
std::span<const BuiltinOp> MacroVertexOps();

}  // namespace zk
