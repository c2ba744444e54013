// The strokes that rubber bands and drags are made of, in the current colour and the coordinates of the view.
#pragma once

#include <array>
#include <span>

#include "geometry/point.h"

namespace zk {

void dragRubLine(Point from, Point to);

// The head has the same size at every scale. An arrow without length is not drawn.
void DrawArrowLine(Point from, Point to);

using Quad = std::array<Point, 4>;

// The rectangle with a diagonal from `from` to `to`, and its sides turned by an angle.
Quad BoxBetween(Point from, Point to, double angle = 0);

enum class Dashed : bool { No, Yes };
void DrawOutline(std::span<const Point> corners, Dashed dashed = Dashed::No);

}  // namespace zk
