// The pull-down menus, built from a table. Items are known by names, which are the same in every language.
#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <functional>
#include <vector>

#include "mainwindow/menus/menu_texts.h"

namespace zk {

// What is in front. Each top-level menu belongs to some of these.
enum class MenuMode { NoDrawing = 1, Drawing = 2 };
using MenuModes = QFlags<MenuMode>;

// An item, a submenu if it has items of its own, or a separator if it has no name.
struct MenuItem {
    std::string_view name;
    MenuText text{};
    std::function<void()> click;
    std::vector<MenuItem> items;
};

struct TopMenu {
    std::string_view name;
    MenuText text;
    MenuModes modes;
    std::vector<MenuItem> items;
};

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(const std::vector<TopMenu>& table);

    // Shows the menus of a mode. Only their shortcuts work.
    void ShowMenusForTag(MenuMode mode);

    // By its name in any case; null when there is none.
    QAction* FindMenuItem(std::string_view name) const;

private:
    struct Built {
        QAction* action;
        MenuModes modes;
        QKeySequence shortcut;
    };

    QAction* Add(QWidget& parent, const MenuItem& item, MenuModes modes);

    std::vector<Built> built_;
    std::vector<std::pair<QAction*, MenuModes>> topMenus_;
    std::optional<MenuMode> mode_;
};

}  // namespace zk
