// The name of a symbol, a symbol reference or an xref: a blob that holds its length byte and its characters.
#pragma once

#include "base/short_string.h"
#include "kernel/store/store.h"

namespace zk {

using ChainedName = ShortString<255>;

// A nil chain reads as the empty name.
ChainedName ReadNameChain(TDrawingStore& store, lgl_addr chain);
// False, with the old name still stored, when the store is full.
[[nodiscard]] bool StoreNameChain(TDrawingStore& store, lgl_addr& chain, const ChainedName& name);

}  // namespace zk
