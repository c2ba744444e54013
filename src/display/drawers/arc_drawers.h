// The drawers of arcs, circles and ellipses. In plan their chords follow their size in pixels, and the built-in dashes
// run along the curve itself; in space they have fixed divisions.
#pragma once

#include "display/dispatch/drawer.h"
#include "kernel/records/plan_parts.h"

namespace zk {

void DrawArcEnt(const DrawContext& context, const TEntityRec& ent);
void DrawEllipseEnt(const DrawContext& context, const TEntityRec& ent);

// An arc that is a part of something else.
void DrawArc(const Stylus& stylus, const ArcPart& arc);

}  // namespace zk
