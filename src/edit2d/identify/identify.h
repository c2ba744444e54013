// The entry by which macros and quick commands start the identify tool.
#pragma once

#include "engine/machine/state_id.h"

namespace zk {

// Gives the state to start.
inline void menuIdentify(StateId& next) { next = StateId::Identify; }

}  // namespace zk
