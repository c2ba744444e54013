/*
 * Registers the solid and terrain commands by calling the registering function of each.
 */
#include "model3d/boolean/register.h"

#include "model3d/boolean/boolean_state.h"
#include "model3d/terrain/contour_state.h"
#include "model3d/terrain/ruled_state.h"

namespace zk {

void RegisterSolidsAndTerrain() {
    RegisterBoolean3d();
    RegisterContours();
    RegisterRuledSurface();
}

}  // namespace zk
