#include "model3d/register.h"

namespace zk {

void RegisterModel3d() {}

}  // namespace zk
