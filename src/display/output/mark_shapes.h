// The small figures that mark points. They have the same size in pixels at every scale.
#pragma once

#include "base/function_ref.h"
#include "geometry/shapes.h"
#include "kernel/records/plan_parts.h"

namespace zk {

// No mark reaches farther from its point, in pixels.
inline constexpr int MaxMarkRadius = 6;

// A style that is not known has no segments.
void BuildMarkShape(MarkStyle style, Point at, double pixelSize, FunctionRef<void(Segment)> take);

}  // namespace zk
