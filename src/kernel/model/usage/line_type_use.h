// Which of its line types a drawing needs: for the entities of its layers and symbols, and for its object styles.
#pragma once

#include "base/bits.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// Adds the entity's own, and the one that an xref is highlighted with.
void MarkLineTypesOf(const TEntityRec& ent, Set256& slots);
Set256 UsedLineTypes(Drawing& drawing);

inline bool IsLineTypeUsed(Drawing& drawing, int slot) { return UsedLineTypes(drawing).Test(slot); }
bool HasUnusedLineTypes(Drawing& drawing);
// Returns how many went; the report says so in a box.
int PurgeUnusedLineTypes(Drawing& drawing, bool report = false);

}  // namespace zk
