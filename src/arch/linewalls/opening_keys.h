// The keys that the commands which cut walls drawn as lines share.
#pragma once

#include "engine/menu/menu.h"

namespace zk {

// Starts the fence trim, which closes the gaps that openings leave in walls.
void AddFenceTrimKey(Menu& menu, Key key);

// Switches the marks of entered points for the wall tools, and at once for the command that runs.
void AddPointMarksKey(Menu& menu, Key key);

}  // namespace zk
