// The drawer of polylines, with their voids or their arrowhead.
#pragma once

#include "display/dispatch/drawer.h"

namespace zk {

void DrawPolylineEnt(const DrawContext& context, const TEntityRec& ent);

}  // namespace zk
