// The pieces of which dimensions stored as loose entities are built: lines, terminators, filled arrowheads and centre
// marks, on the current layer in the current style, at the current elevations.
#pragma once

#include "geometry/point.h"
#include "kernel/records/entity.h"

namespace zk {

// Each is drawn once it is added; the layer's refusal is on the error line.
void AddDimLine(Point from, Point to);
void AddDimArrowFill(Point tip, Point corner1, Point corner2);

// The terminator of a dimension line at `p`, whose direction there is `a`: the tip of an arrow at `p`, its base
// towards `a + pi`; or a tick across the line.
void DrawDimTerminator(Point p, double a);

// Where a dimension line that ends at `p` in direction `a` stops: at the base of a filled arrow.
Point ArrowLineEnd(Point p, double a);

// A cross at the centre; a negative size in the settings adds the centre lines.
void AddCenterMark(Point centre, double radius);
void AddCenterLines(Point centre, double radius);

}  // namespace zk
