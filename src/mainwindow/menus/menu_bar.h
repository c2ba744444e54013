// The pull-down menus, built from a table. Items are known by names, which are the same in every language.
#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <map>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "mainwindow/menus/menu_item.h"

namespace zk {

// What is in front. Each top-level menu belongs to some of these.
enum class MenuMode { NoDrawing = 1, Drawing = 2 };
using MenuModes = QFlags<MenuMode>;

struct TopMenu {
    MenuModes modes;
    MenuItem menu;
};

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(std::vector<TopMenu> table);

    // Shows the menus of a mode. Only their shortcuts work, and none while the input field of the drawing in front
    // is shown: the keys are then the field's own.
    void ShowMenusForTag(MenuMode mode);
    // Off, no item has a shortcut; on, those of the menus shown have theirs, hidden items inside them too.
    void SetMenuShortcutsEnabled(bool on);

    // Brings the visible menus up to date, for the sake of their shortcuts. A menu that opens does so by itself.
    void RefreshItems();

    // By its name in any case; null when there is none.
    QAction* FindMenuItem(std::string_view name) const;

private:
    struct Built {
        const MenuItem& item;
        QAction* action;
        QKeySequence shortcut;
        QString hint;  // while the item is available
        std::vector<Built> children;
    };

    Built Build(QWidget& parent, const MenuItem& item);
    static void EnableShortcuts(const Built& built, bool on);
    static void Refresh(const Built& built);
    static void FollowCommand(const Built& built);
    static void RefreshContents(const Built& menu);
    void FollowInputField();

    const std::vector<TopMenu> table_;
    std::vector<Built> menus_;            // one for each row of the table
    std::map<QString, QAction*> byName_;  // in lower case
    std::optional<MenuMode> mode_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace zk
