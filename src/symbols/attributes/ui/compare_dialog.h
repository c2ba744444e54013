// The dialog that shows each symbol of the drawing beside its file, and saves, reloads or replaces it.
#pragma once

#include "kernel/records/symbol.h"

namespace zk {

void RunSymbolCompare(Drawing& drawing);

// Asks where, and writes the symbol there. A failure is said on the error line.
bool SaveSymbolAs(const TSymbolRec& symbol);

}  // namespace zk
