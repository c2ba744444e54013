// The built-ins that compute: real functions, point arithmetic, distances and products, matrices, coordinate systems,
// polygon tests, clipping and the crossings of lines, circles and arcs.
#pragma once

#include "macro/machine/op_table.h"

namespace zk {

struct MathOp {
    OpTable table;
    int code;
    void (*run)(MacroMachine&);
};

// Every operation of the family, for the op table.
std::span<const MathOp> MacroMathOps();

}  // namespace zk
