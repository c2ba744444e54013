// The dialog that edits the item name, the description and the fields of a symbol.
#pragma once

#include "kernel/records/symbol.h"

namespace zk {

// On OK the fields are written back into the symbol. True when confirmed and written.
bool EditSymbolFields(TSymbolRec& symbol);

}  // namespace zk
