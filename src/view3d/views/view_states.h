// The menus of the views. Each registers its states.
#pragma once

namespace zk {

void RegisterViewMenus();
void RegisterSavedViewsMenu();
void RegisterQuickViewStates();
void RegisterMaterialChoice();

// The record of StateId::QuickView.
struct QuickViewArgs {
    int slot = 0;  // from 1
};

}  // namespace zk
