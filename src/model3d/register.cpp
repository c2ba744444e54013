/*
 * Registers the model tools, 3D edits, and solids and terrain in one call.
 */
#include "model3d/register.h"

#include "model3d/boolean/register.h"
#include "model3d/edit/register.h"
#include "model3d/tools/register.h"

namespace zk {

void RegisterModel3d() {
    RegisterModelTools();
    RegisterModel3dEdits();
    RegisterSolidsAndTerrain();
}

}  // namespace zk
