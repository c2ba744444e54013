// Which drawing's line types and pen styles a drawing draws with.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// Generated entities have the line types and pen styles of the drawing whose objects made them. This is that drawing
// for a scratch drawing, and any other drawing itself.
Drawing& LineTypeSourceOf(Drawing& drawing);

// Makes `scratch` a drawing whose entities objects of `owner` generate, for as long as both live.
void DrawWithLineTypesOf(Drawing& scratch, Drawing& owner);

}  // namespace zk
