// The rendering preferences: whether materials are given to entities by their colour or by their layer.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// Modal. True when it was confirmed; the layer manager, if it shows, follows the choice.
bool ShowMaterialPreferences(Drawing& drawing);

}  // namespace zk
