// Working on a drawing that may be damaged.
#pragma once

#include "base/function_ref.h"

namespace zk {

class Drawing;

// Runs a step as far as the store allows, without a word. False when it met damage.
[[nodiscard]] bool SurviveDamage(FunctionRef<void()> step);

// Whether every layer leads to as many entities as it counts.
bool IsWhole(Drawing& drawing);

}  // namespace zk
