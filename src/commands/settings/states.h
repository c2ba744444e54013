// The menus that change a drawing's settings.
#pragma once

namespace zk {

void RegisterSettingsMenu();
void RegisterUnitMenus();
void RegisterListMenus();
void RegisterDisplayMenus();
void RegisterGridMenu();
void RegisterObjectSnapMenu();

inline void RegisterSettingsStates() {
    RegisterSettingsMenu();
    RegisterUnitMenus();
    RegisterListMenus();
    RegisterDisplayMenus();
    RegisterGridMenu();
    RegisterObjectSnapMenu();
}

}  // namespace zk
