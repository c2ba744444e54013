#include "dims/register.h"

#include "dims/menu/dimension_menu.h"

namespace zk {

void RegisterDims() { RegisterDimensionMenu(); }

}  // namespace zk
