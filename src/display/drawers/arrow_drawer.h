// The drawer of polylines with an arrowhead. The pipe can have their parts stored or exported in place of drawn.
#pragma once

#include "display/dispatch/drawer.h"
#include "kernel/records/attribute.h"

namespace zk {

void DrawArrowPolyline(const DrawContext& context, const TEntityRec& polyline, const TAttribRec& arrow);

}  // namespace zk
