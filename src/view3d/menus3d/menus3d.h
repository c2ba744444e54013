// The function-key menus that gather the 3D commands, and the 3D settings.
#pragma once

namespace zk {

void RegisterMenus3d();

}  // namespace zk
