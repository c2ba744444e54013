// The window of the layer manager.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// Modal; what it changes is written only by OK or Apply.
void ShowLayerManager(Drawing& drawing);

}  // namespace zk
