// Deleting the symbols that nothing in the drawing uses.
#pragma once

#include <functional>

#include "kernel/records/drawing.h"

namespace zk {

// Asked once, before the first symbol is deleted; false deletes nothing. Empty for no question.
using MayDeleteSymbols = std::function<bool()>;

// Deletes every symbol that no entity uses, directly or through other symbols, and takes out of the symbol layers'
// chain those layers that no remaining symbol's entity lies on. Returns the number of deleted symbols.
int PurgeSymbols(Drawing& drawing, const MayDeleteSymbols& mayDelete = {});

// The purge of a user or a macro: a deleted symbol is no step of the journal, so the undo steps go first, once the
// user agreed; an undo could otherwise bring back a reference to a symbol that is gone.
int PurgeSymbolsClearingUndo(Drawing& drawing);

}  // namespace zk
