// The cursor's own picture: two arms along the grid, and in plan the letters of the axes and the north arrow.
#pragma once

#include "geometry/point.h"

namespace zk {

class Drawing;

void DrawScreenCursor(Drawing& drawing, Point at);

// The same, also where the drag that is under way hides it: for a drag that shows the cursor only at times.
void DrawCrossHairs(Drawing& drawing, Point at);

}  // namespace zk
