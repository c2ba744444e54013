// The editors of wall, door and window styles, and of the styles of walls drawn as lines. Each edits the drawing's
// current style of its kind, or makes another current.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// True when the user closed the editor with OK.
bool RunDoorStyleEditor(Drawing& drawing);
bool RunWindowStyleEditor(Drawing& drawing);
bool RunWallStyleEditor(Drawing& drawing);

// The settings of walls drawn as lines, and their named styles. While a key macro runs, it names the style to apply.
void ShowWallStyleForm(Drawing& drawing);

}  // namespace zk
