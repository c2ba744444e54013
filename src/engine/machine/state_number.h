// The type of a state's number, for code that passes states on without naming one. The numbers themselves are in
// engine/machine/state_id.h, and a change there rebuilds only what includes it.
#pragma once

namespace zk {

enum class StateId : int;

// StateId::None, for those that only need a state that is none.
inline constexpr StateId NoState{-100};

}  // namespace zk
