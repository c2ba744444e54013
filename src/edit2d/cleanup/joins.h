// The T, L and X joins of walls, each for a fence between two corners; the T also for the click on the wall met.
#pragma once

#include "geometry/point.h"

namespace zk {

void TIntersection(Point first, Point second, Point pick);
void LIntersection(Point first, Point second);
void XIntersection(Point first, Point second);

}  // namespace zk
