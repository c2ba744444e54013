// The built-ins and the two states through which a macro plots without the user: the sheets, the session that
// plot_open opens and plot_mode uses up, the pen table, the printer and the list of printers.
#pragma once

#include <span>

#include "macro/builtins/builtin_op.h"

namespace zk {

// Every operation of the family, for the op table.
std::span<const BuiltinOp> MacroPlotOps();

// plot_open and plot_mode.
void RegisterMacroPlotStates();

}  // namespace zk
