#include "model3d/register.h"

#include "model3d/edit/register.h"

namespace zk {

void RegisterModel3d() { RegisterModel3dEdits(); }

}  // namespace zk
