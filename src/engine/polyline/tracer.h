// Finding the smallest region around a point that lines and arcs enclose.
//
// The walk starts at the nearest edge, with the point on its right, and takes the rightmost way at every junction.
// From a free end it comes back the way it went.
#pragma once

#include <span>

#include "base/result.h"
#include "engine/polyline/trace_edge.h"
#include "engine/polyline/vertex_list.h"

namespace zk {

enum class TraceFailure { NothingFound = 0, NotClosed = -1, StartOffEdge = -2, NoVertices = -4, Interrupted = -5 };

// The outline runs anticlockwise, at z = 0. The walk may start on one of `startOnly`, but never turns into one.
Result<VertexList, TraceFailure> TraceBoundary(Point inside, std::span<const TraceEdge> edges,
                                               const TraceTolerance& tolerance,
                                               std::span<const TraceEdge> startOnly = {});

}  // namespace zk
