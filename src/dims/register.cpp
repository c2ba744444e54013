#include "dims/register.h"

namespace zk {

void RegisterDims() {}

}  // namespace zk
