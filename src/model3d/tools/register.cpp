#include "model3d/tools/register.h"

#include "model3d/common/arc_input.h"

namespace zk {

void RegisterModelTools() { RegisterArcInput(); }

}  // namespace zk
