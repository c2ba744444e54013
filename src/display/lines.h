// Single lines in the coordinates of the view, for the current drawing's output.
#pragma once

#include "geometry/point.h"
#include "kernel/model/pipe/draw_mode.h"

namespace zk {

// While an entity is being drawn, the line becomes a part of it. The width is in pixels.
void DrawLineSeg(int colour, int width, DrawMode mode, Point from, Point to);

// Never a part of an entity. False when none of it is in view.
bool DrawXorLine(int colour, DrawMode mode, Point from, Point to);

}  // namespace zk
