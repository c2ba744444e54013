// The walls menu: how walls are drawn, as lines or as objects, and the tools that work on them.
#pragma once

namespace zk {

void RegisterWallsMenu();

}  // namespace zk
