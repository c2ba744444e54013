// Picking from the display list, which reads only the entities near the point. Ask DispListCanPick first.
#pragma once

#include <vector>

#include "base/function_ref.h"
#include "geometry/shapes.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

// The entity of the search that is drawn nearest to p and closer than `reach`; of equally near ones, the first drawn.
// Failing that, one whose fill covers p. Nil when there is neither.
lgl_addr DispListNearestEntity(const TModeRec& search, Point p, double reach);

// Hands `collect` each entity of the search that is in view and drawn closer to p than `reach`, in the order of
// drawing. It answers how many items it holds by then; the walk ends at more than MaxNearItems. True when any was met.
inline constexpr int MaxNearItems = 100;
bool DispListNearEntities(const TModeRec& search, Point p, double reach, FunctionRef<int(const TEntityRec&)> collect);

// The lines of an entity's hatch as they were drawn.
std::vector<Segment> DispListHatchLines(const TEntityRec& ent);
// All its strokes as they were drawn, in the coordinates of the view.
std::vector<Segment> DispListSegments(const TEntityRec& ent);

}  // namespace zk
