// Mending the links of a damaged drawing from those that are left.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// Each follows the links of one direction from its end of the chain, and sets the links back and the other end.
void RelinkLayersForwards(Drawing& drawing);
void RelinkLayersBackwards(Drawing& drawing);

// The last layer becomes the last one that can be reached from the current layer.
void RelinkLayerTail(Drawing& drawing);

// Follows each layer's entities from its first, and sets their links back, their layer, and the layer's end and count.
void RelinkEntities(Drawing& drawing);

}  // namespace zk
