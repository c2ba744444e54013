#include "mainwindow/menus/menu_table.h"

#include "mainwindow/main_window.h"
#include "mainwindow/menus/top_menus.h"

namespace zk {

// Each menu is moved into its place: a braced list would copy every item of every menu.
std::vector<TopMenu> CreateMainMenus(TfVastel& window, const RecentFiles& recent) {
    std::vector<TopMenu> menus;
    const auto add = [&menus](MenuMode mode, MenuItem menu) { menus.push_back({mode, std::move(menu)}); };
    add(MenuMode::NoDrawing, StartFileMenu(window, recent));
    add(MenuMode::Drawing, FileMenu(window, recent));
    add(MenuMode::Drawing, EditMenu());
    add(MenuMode::Drawing, ViewMenu(window));
    add(MenuMode::Drawing, InsertMenu());
    add(MenuMode::Drawing, CreateMenu());
    add(MenuMode::Drawing, ToolsMenu());
    add(MenuMode::Drawing, ToolboxMenu());
    add(MenuMode::Drawing, WindowMenu(window));
    add(MenuMode::Drawing, HelpMenu());
    add(MenuMode::NoDrawing, StartToolsMenu());
    add(MenuMode::NoDrawing, StartHelpMenu());
    return menus;
}

}  // namespace zk
