// Connects the model's lower floors to the higher ones that they call through hooks. The drawing's constructor calls
// it, so that every hook is set before the first drawing is made. A program that links the lower floors alone defines
// an empty ConnectFloors of its own, and the hooks' defaults serve its drawings.
#pragma once

namespace zk {

// Sets every hook the first time; the later calls do nothing.
void ConnectFloors();

}  // namespace zk
