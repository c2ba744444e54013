// The corners of a regular polygon from its centre and a second point, as the drawing's polygon switches say.
#pragma once

#include <vector>

#include "geometry/point.h"
#include "kernel/vars/tool_vars.h"

namespace zk {

// Anticlockwise, the first one opposite the direction of the second point. Fewer than three sides give none.
std::vector<Point> PolygonVertices(Point centre, Point second, int sides, const PolygonVars& shape);

// The centre that the vertices turn about: the first point, or the middle of a diameter.
Point PolygonCentre(Point centre, Point second, const PolygonVars& shape);

// Inside or on the outline of the polygon; more than 100 sides count as 100.
bool PointInPolygon(Point centre, Point second, int sides, const PolygonVars& shape, Point pick);

}  // namespace zk
