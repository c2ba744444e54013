// The items of each pull-down menu, and what they do. The start menus are those of a program without a drawing.
#pragma once

#include "mainwindow/menus/menu_item.h"

class QMainWindow;
class QWidget;

namespace zk {

class RecentFiles;
class TfVastel;
class TZKIniFile;

MenuItem StartFileMenu(QWidget& window, const RecentFiles& recent);
MenuItem FileMenu(QWidget& window, const RecentFiles& recent);
MenuItem EditMenu();
MenuItem ViewMenu(QMainWindow& window);
MenuItem InsertMenu();
MenuItem CreateMenu();
MenuItem ToolsMenu();
MenuItem StartToolsMenu();
MenuItem ToolboxMenu();

// The macros of [ToolBox], below the Toolbox menu's own items; each is named "Macro_" and its number, and shows the
// macro's name without folder and extension. Keys of the old form (MCR_1 ... MCR_10) are first numbered again in the
// order of the file, as MCR_01 to MCR_09 and MCR_10 on.
std::vector<FileEntry> BuildToolboxMenu();
void ConvertToolboxKeys(TZKIniFile& ini);
MenuItem WindowMenu(TfVastel& window);
MenuItem HelpMenu();
MenuItem StartHelpMenu();

}  // namespace zk
