/*
 * Registers the arc input first and then five families of modelling tools, in one call.
 */
#include "model3d/tools/register.h"

#include "model3d/common/arc_input.h"
#include "model3d/tools/states.h"

namespace zk {

void RegisterModelTools() {
    RegisterArcInput();
    RegisterSlabTools();
    RegisterBlockTools();
    RegisterRoundTools();
    RegisterSurfaceTools();
    RegisterRevolutionTools();
}

}  // namespace zk
