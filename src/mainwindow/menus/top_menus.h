// The items of each pull-down menu, and what they do. The start menus are those of a program without a drawing.
#pragma once

#include "mainwindow/menus/menu_item.h"

class QMainWindow;
class QWidget;

namespace zk {

class RecentFiles;
class TfVastel;

MenuItem StartFileMenu(QWidget& window, const RecentFiles& recent);
MenuItem FileMenu(QWidget& window, const RecentFiles& recent);
MenuItem EditMenu();
MenuItem ViewMenu(QMainWindow& window);
MenuItem InsertMenu();
MenuItem CreateMenu();
MenuItem ToolsMenu();
MenuItem StartToolsMenu();
MenuItem ToolboxMenu();
MenuItem WindowMenu(TfVastel& window);
MenuItem HelpMenu();
MenuItem StartHelpMenu();

}  // namespace zk
