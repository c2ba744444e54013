// Walls, doors and windows, and the drawing mode in which every menu waits.
#pragma once

namespace zk {

void RegisterArch();

}  // namespace zk
