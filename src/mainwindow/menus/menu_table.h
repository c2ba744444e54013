// Every pull-down item, and what it does.
#pragma once

#include "mainwindow/menus/menu_bar.h"

namespace zk {

std::vector<TopMenu> MainMenus(QWidget& mainWindow);

}  // namespace zk
