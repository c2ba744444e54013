// The keys that choose how areas and volumes are written: the unit system, and fixed or free decimals.
#pragma once

#include "engine/menu/menu.h"

namespace zk {

// F1 to Shift+F1 choose the system, Shift+F3 switches fixed decimals, and while they are fixed Shift+F4 runs
// `askDecimals`, which asks with AskAreaDecimals.
void AddAreaUnitKeys(Menu& menu, Action<> askDecimals);

// Stored between 0 and 12, whatever is typed.
Next AskAreaDecimals(Action<> then);

void ShowAreaDecimals();

}  // namespace zk
