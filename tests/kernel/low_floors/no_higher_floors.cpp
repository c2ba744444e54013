// This program links none of the floors that the hooks connect, so there is nothing to connect: every hook keeps its
// default, and the journal records nothing.
#include "kernel/model/floor_hooks.h"

namespace zk {

void ConnectFloors() {}

}  // namespace zk
