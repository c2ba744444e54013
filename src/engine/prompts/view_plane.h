// Picks in a parallel view lie in the plane of the view, and reach the drawing through the inverse of the view. In
// plan, and in the oblique and perspective views, in which no point is picked, they are points of the drawing already.
#pragma once

#include "geometry/matrix.h"
#include "kernel/records/drawing.h"

namespace zk {

// Whether the current view is one of the parallel ones (parallel, right, left, front or back).
bool PicksInViewPlane(Drawing& drawing = CurrentDrawing());

// The drawing's point, direction or placement for one given in the plane of the current view.
Point FromViewPlane(Point picked, Drawing& drawing = CurrentDrawing());
Point VectorFromViewPlane(Point vector, Drawing& drawing = CurrentDrawing());
Matrix PlacementFromViewPlane(const Matrix& placement, Drawing& drawing = CurrentDrawing());

}  // namespace zk
