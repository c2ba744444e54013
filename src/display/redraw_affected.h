// Changing a setting that decides how some of the entities look.
#pragma once

#include "base/function_ref.h"
#include "kernel/records/entity.h"

namespace zk {

// Erases the entities that the change affects, makes it, and draws them again. The user can interrupt the drawing,
// but not the change.
void ChangeAndRedraw(FunctionRef<bool(const TEntityRec&)> affects, FunctionRef<void()> change);

}  // namespace zk
