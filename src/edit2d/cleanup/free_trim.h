// The free trim's cut at a click, for the command and for whoever gathers a trim set of its own.
#pragma once

#include "base/function_ref.h"
#include "kernel/records/entity.h"
#include "kernel/records/set_number.h"

namespace zk {

// The entities that cut each other.
inline constexpr SelectionSet FreeTrimSet = SelectionSet::Scratch;

// Cuts the entity under the click where the others of the trim set cross it, and takes away the piece clicked; an
// entity that nothing crosses goes whole. A piece split off a member of the set joins it. `beforeCut` hears of a
// member before it changes.
void FreeTrimAt(
    Point pick, FunctionRef<void(const TEntityRec&)> beforeCut = [](const TEntityRec&) {});

}  // namespace zk
