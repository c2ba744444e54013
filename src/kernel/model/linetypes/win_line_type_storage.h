// A drawing's own pen line types in its store: one compressed text, with a line "slot,style,name,count,length,..."
// for each.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// Drawings of version 11 have no place for them. False when the store is full.
[[nodiscard]] bool StoreWinLineTypes(Drawing& drawing);
// Replaces the table's own entries. A text that is damaged gives none.
void LoadWinLineTypes(Drawing& drawing);

}  // namespace zk
