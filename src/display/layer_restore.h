// Bringing back the entities that a holding layer keeps, such as those of the last erase.
#pragma once

#include "kernel/records/layer.h"

namespace zk {

struct RestoreOptions {
    // Without it, entities return to the layers that they were erased from; failing that, to the current layer.
    lgl_addr target = {};
    bool unstyled = false;  // they are drawn without line types, weights and overshoots
};

// Moves and draws them, and returns how many moved. Those bound for a locked layer stay, and the error line says so.
int layer_restore(const TLayerRec& source, RestoreOptions options = {});

}  // namespace zk
