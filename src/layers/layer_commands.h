// The commands of the layers menu that can also be started on their own.
#pragma once

#include "kernel/records/address.h"

namespace zk {

// The record of StateId::DropLayer, which deletes any layer but the current one without asking.
struct DropLayerArgs {
    lgl_addr layer;
};

void RegisterLayerCommands();

}  // namespace zk
