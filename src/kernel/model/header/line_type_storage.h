// The two tables in the store, at the chain heads `lineTypes` and `penStyles`. They are written only for saving.
#pragma once

#include "base/bits.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"

namespace zk {

// Replaces what is stored. False when the store is too full for some of it.
[[nodiscard]] bool StoreLineTypes(Drawing& drawing);

struct LineTypeLoad {
    bool clear = false;    // the stored line types and those in the table are dropped first
    Set256 usedSlots;      // beyond those that the drawing's layers and symbols use
    lgl_addr entityChain;  // likewise, for entities that are in neither
};

// Fills the empty slots. Older drawings store no line types and mean those of the old line-type file, so that is where
// the used ones come from when the chain is missing or damaged.
void LoadLineTypesOfDrawing(Drawing& drawing, const LineTypeLoad& options = {});

// The blob that holds the name of a stored line type.
lgl_addr StoredLineTypeName(TDrawingStore& store, lgl_addr record);

}  // namespace zk
