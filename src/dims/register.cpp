#include "dims/register.h"

#include "dims/settings/dim_settings.h"

namespace zk {

void RegisterDims() { RegisterDimSettings(); }

}  // namespace zk
