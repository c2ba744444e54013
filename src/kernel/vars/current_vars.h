// The variables of the current drawing, for the commands that read and set them as they run.
#pragma once

#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

// There must be a current drawing.
inline TDrawingVars& CurrentVars() { return CurrentDrawing().Vars(); }

}  // namespace zk
