#include "model3d/boolean/register.h"

#include "model3d/boolean/boolean_state.h"

namespace zk {

void RegisterSolidsAndTerrain() { RegisterBoolean3d(); }

}  // namespace zk
