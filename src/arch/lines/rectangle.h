// Rectangles of lines or of wall objects, drawn from two opposite corners.
#pragma once

#include <array>
#include <span>

#include "geometry/point.h"
#include "kernel/records/style.h"

namespace zk {

// Along axes turned by `angle` about the first corner. The corners run anticlockwise from the one with the least x
// and y in those axes, so that the inside lies to the left of each side.
std::array<Point, 4> RectangleCorners(Point first, Point opposite, double angle = 0);

// On the border counts as inside.
bool PointInRectangle(const std::array<Point, 4>& corners, Point point);

// The four sides as lines on the current layer, from the base up to the height. False at the first that is refused.
bool AddRectangleLines(const std::array<Point, 4>& corners, const TEntityStyleRec& style);

// Four wall entities of the current wall style, one to a side, which lie inside the rectangle or outside it. False
// at the first that is refused.
bool AddRectangleWalls(const std::array<Point, 4>& corners, bool inside);
// The same round any closed outline whose corners run anticlockwise.
bool AddOutlineWalls(std::span<const Point> corners, bool inside);

// A marker at the middle, when the drawing asks for one.
void AddCentreMark(const std::array<Point, 4>& corners);

}  // namespace zk
