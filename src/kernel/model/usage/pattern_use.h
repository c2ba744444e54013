// Which of its hatch patterns a drawing needs: for the entities of its layers and symbols, and for its object styles.
#pragma once

#include <string_view>

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

bool HatchPatternInUse(Drawing& drawing, std::string_view name);
bool HasUnusedHatchPatterns(Drawing& drawing);
// Returns how many went; the report says so in a box.
int PurgeHatchPatterns(Drawing& drawing, bool report = false);

// Gives the target the pattern of a hatched entity, unless it has one of that name. False when the target is full.
[[nodiscard]] bool CopyEntityHatchPattern(const TEntityRec& ent, Drawing& target);

}  // namespace zk
