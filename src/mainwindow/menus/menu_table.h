// Every pull-down menu, in the order of the bar.
#pragma once

#include "mainwindow/menus/menu_bar.h"

namespace zk {

class RecentFiles;
class TfVastel;

std::vector<TopMenu> CreateMainMenus(TfVastel& window, const RecentFiles& recent);

}  // namespace zk
