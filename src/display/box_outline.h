#pragma once

#include "kernel/model/pipe/pipe.h"

namespace zk {

// The edges of a clip cube, in the highlight colour and not clipped by it. One that ignores z is a rectangle at z = 0.
void DrawBoxOutline(DrawPipe pipe, const ClipCube& cube, DrawMode mode);

}  // namespace zk
