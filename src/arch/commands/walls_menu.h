// The walls menu: how walls are drawn, as lines or as objects, and the tools that work on them.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

void RegisterWallsMenu();

// Every wall is built again for the drawing's wall marks as they stand (the numbers of its points, and how they join),
// after a switch of them that is no step of the journal.
void RedrawWalls(Drawing& drawing);

}  // namespace zk
