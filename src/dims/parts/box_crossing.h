// Where a line runs through the box of a text: how much of a dimension line or arc a text takes.
#pragma once

#include <optional>

#include "geometry/shapes.h"

namespace zk {

// The box has opposite corners `corner1` and `corner2`, and sides at `boxAngle` and a quarter turn from it. The line
// through `on` at `direction` meets the lines along both sides through each corner; of the two pairs of points, the
// nearer. None when the line runs along the box's sides both ways, within a sine of 0.01.
std::optional<Segment> LineThroughBox(Point corner1, Point corner2, double boxAngle, Point on, double direction);

}  // namespace zk
