// The menu from which the dimension commands are started.
#pragma once

namespace zk {

void RegisterDimensionMenu();

}  // namespace zk
