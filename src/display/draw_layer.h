// Drawing and erasing a whole layer in the current drawing's view.
#pragma once

#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/address.h"

namespace zk {

// Whether the layer is on or not. It is journalled, so that undo can take the picture back.
void DrawLayerEntities(lgl_addr layer, DrawMode mode);

}  // namespace zk
