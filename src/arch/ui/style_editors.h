// The editors of wall, door and window styles. Each edits the drawing's current style of its kind, or makes another
// current.
#pragma once

#include "kernel/drawing.h"

namespace zk {

// True when the user closed the editor with OK.
bool RunDoorStyleEditor(Drawing& drawing);
bool RunWindowStyleEditor(Drawing& drawing);
bool RunWallStyleEditor(Drawing& drawing);

}  // namespace zk
