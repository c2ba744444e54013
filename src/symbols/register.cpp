#include "symbols/register.h"

namespace zk {

void RegisterSymbols() {}

}  // namespace zk
