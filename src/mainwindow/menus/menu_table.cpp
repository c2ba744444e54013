#include "mainwindow/menus/menu_table.h"

#include "mainwindow/main_window.h"
#include "mainwindow/menus/top_menus.h"

namespace zk {

std::vector<TopMenu> CreateMainMenus(TfVastel& window, const RecentFiles& recent) {
    return {
        {MenuMode::NoDrawing, StartFileMenu(window, recent)},
        {MenuMode::Drawing, FileMenu(window, recent)},
        {MenuMode::Drawing, EditMenu()},
        {MenuMode::Drawing, ViewMenu(window)},
        {MenuMode::Drawing, InsertMenu()},
        {MenuMode::Drawing, CreateMenu()},
        {MenuMode::Drawing, ToolsMenu()},
        {MenuMode::Drawing, ToolboxMenu()},
        {MenuMode::Drawing, WindowMenu(window)},
        {MenuMode::Drawing, HelpMenu()},
        {MenuMode::NoDrawing, StartToolsMenu()},
        {MenuMode::NoDrawing, StartHelpMenu()},
    };
}

}  // namespace zk
