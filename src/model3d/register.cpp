#include "model3d/register.h"

#include "model3d/boolean/register.h"

namespace zk {

void RegisterModel3d() { RegisterSolidsAndTerrain(); }

}  // namespace zk
