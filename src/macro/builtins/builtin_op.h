// A row that a family of built-ins gives the op table: which table, which code, and what it runs.
#pragma once

#include "macro/machine/op_table.h"

namespace zk {

struct BuiltinOp {
    OpTable table;
    int code;
    void (*run)(MacroMachine&);
};

}  // namespace zk
