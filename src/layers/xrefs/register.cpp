/*
 * Registers the clip boundary and placement commands, and sets up the listening to saved views.
 */
#include "layers/xrefs/register.h"

#include "kernel/model/xrefs/xref_upkeep.h"
#include "layers/xrefs/clip_boundary_command.h"
#include "layers/xrefs/placement_command.h"

namespace zk {

void RegisterXRefCommands() {
    RegisterClipBoundary();
    RegisterXRefPlacement();
    ListenToSavedViews();
}

}  // namespace zk
