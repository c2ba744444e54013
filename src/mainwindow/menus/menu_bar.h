// The pull-down menus, built from a table. Items are known by names, which are the same in every language.
#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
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

// A top-level menu is made when its mode first comes to the front, or when one of its submenus is asked for. An item
// that is asked for before its menu is made is made alone, and joins its menu when that is made.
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
    QAction* FindMenuItem(std::string_view name);

protected:
    void actionEvent(QActionEvent* event) override;

private:
    struct Built {
        const MenuItem& item;
        QAction* action;  // owned by the menu that holds or awaits it, or by the bar for a top-level menu
        QKeySequence shortcut;
        QString hint;                    // while the item is available
        bool disabledAsMissing = false;  // by this bar, because the item's command is not there
        std::vector<Built> children;     // once its menu is made
    };

    // Where an item of the table lies, and its action once it has one.
    struct Named {
        const MenuItem& item;
        std::size_t top;
        QAction* action = nullptr;
    };
    struct NameHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct SameName {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    Built NewItem(const MenuItem& item, QObject& owner);
    void MakeTopMenu(std::size_t top);
    QMenu& WaitingMenu();
    void MakeMenu(Built& menu, QMenu& popup);
    // The item that answers each shortcut, of those in the menus shown: the one that comes first in the menu text file.
    using ShortcutOwners = std::map<QString, const Built*>;
    void TakeShortcuts(const Built& built, ShortcutOwners& owners);
    void NoteShortcutLost(const QString& keys, const Built& kept, const Built& lost);
    static void EnableShortcuts(const Built& built, bool on, const ShortcutOwners& owners);
    static void Refresh(Built& built);
    static void FollowCommand(Built& built);
    static void RefreshContents(Built& menu);
    void FollowInputField();

    const std::vector<TopMenu> table_;
    std::vector<Built> menus_;  // one for each row of the table
    std::unordered_map<std::string_view, Named, NameHash, SameName> byName_;
    std::unordered_map<const MenuItem*, Built> alone_;  // items asked for before their menus were made
    QMenu* waiting_ = nullptr;                          // which holds those
    std::optional<MenuMode> mode_;
    bool titlesChanging_ = false;  // to those of another mode, after which the bar is measured once
    std::set<std::pair<std::string_view, std::string_view>> shortcutsLost_;  // item names, each pair logged once
    std::vector<Subscription> subscriptions_;
};

}  // namespace zk
