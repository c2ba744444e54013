// The states of the 3D views, sections and terrain that menus and macros can reach but this version does not build.
#pragma once

#include "engine/machine/state_id.h"

namespace zk {

// Each says on the error line that it is not available, and returns.
void RegisterUnbuiltStates();
bool IsUnbuiltState(StateId id);

}  // namespace zk
