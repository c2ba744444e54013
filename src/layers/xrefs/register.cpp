#include "layers/xrefs/register.h"

#include "layers/xrefs/clip_boundary_command.h"

namespace zk {

void RegisterXRefCommands() { RegisterClipBoundary(); }

}  // namespace zk
