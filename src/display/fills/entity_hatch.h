// Drawing the hatch that an entity carries.
#pragma once

#include "display/dispatch/drawer.h"
#include "kernel/model/hatching/engine.h"

namespace zk {

// The OutlineTracer of the hatch engine: the chords with which the entity's drawing shows it.
void TraceDrawnOutline(const TEntityRec& ent, SegmentSink emit);

// Nothing without a definition, or when the entity's drawing lacks the pattern.
void DrawEntityHatch(const DrawContext& context, const TEntityRec& ent);
// The same with the definition that the entity carries, read already.
void DrawEntityHatch(const DrawContext& context, const TEntityRec& ent, THatchDefRec hatch);

}  // namespace zk
