// The built-ins that build and edit the vertex chains of polylines, and the voids of polygons and polylines.
#pragma once

#include <span>

#include "macro/machine/op_table.h"

namespace zk {

struct MathOp;

// Every operation of the family, for the op table.
std::span<const MathOp> MacroVertexOps();

}  // namespace zk
