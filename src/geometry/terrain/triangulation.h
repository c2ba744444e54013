// The Delaunay triangulation of points in plan, for terrains: each point keeps its height.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "geometry/point.h"

namespace zk {

using TerrainTriangle = std::array<Point, 3>;

// Anticlockwise in plan. Points that repeat another in plan are left out; fewer than three, or all in a line, give
// none.
std::vector<TerrainTriangle> TriangulatePoints(std::span<const Point> points);

// Whether the point lies inside the closed list of points, in plan.
bool PointInPointList(Point point, std::span<const Point> list);

}  // namespace zk
