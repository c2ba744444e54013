// A symbol that holds what a saved view shows with hidden lines removed (SymbolViewOf names the view): updating it
// draws the view's hidden lines again into the symbol, so that every reference shows them.
#pragma once

#include "kernel/records/symbol.h"

namespace zk {

// The current view stays as it was. Like a redefinition it is not undone. False, with the reason on the error line,
// when the symbol names no saved view, the user interrupted the removal, or the drawing is full: the symbol is then as
// it was.
bool UpdateHiddenView(Drawing& drawing, const TSymbolRec& symbol);

}  // namespace zk
