// The boundary that the entities of the current drawing form around a point.
#pragma once

#include "engine/polyline/tracer.h"
#include "kernel/model/search/mode.h"

namespace zk {

// Tries exactly, and then across ever wider gaps. The outline lies at the current base elevation.
Result<VertexList, TraceFailure> TraceBoundary(Point inside, const TModeRec& search);

// Among the lines, arcs, circles, polylines, polygons and slabs of the layers that the user searches. The error line
// says why there is none.
std::optional<VertexList> FindBoundaryAround(Point inside);

}  // namespace zk
