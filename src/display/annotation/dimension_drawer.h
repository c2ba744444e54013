// Draws dimensions.
#pragma once

#include "display/dispatch/drawer.h"

namespace zk {

// The entity's own matrix comes before the context's. While the drawing's `dims.target` says so, the parts become
// entities of the current layer, or go nowhere.
void DrawDimension(const DrawContext& context, const TEntityRec& ent);

}  // namespace zk
