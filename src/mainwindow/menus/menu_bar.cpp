#include "mainwindow/menus/menu_bar.h"

#include <QMenu>

#include "platform/desktop.h"

namespace zk {
namespace {

QKeySequence ReadShortcut(std::string_view text) {
    const QKeySequence shortcut(ToQString(text), QKeySequence::PortableText);
    return shortcut.count() == 1 && shortcut[0].key() != Qt::Key_unknown ? shortcut : QKeySequence();
}

}  // namespace

MenuBar::MenuBar(const std::vector<TopMenu>& table) {
    for (const TopMenu& menu : table) {
        topMenus_.emplace_back(Add(*this, {.name = menu.name, .text = menu.text, .items = menu.items}, menu.modes),
                               menu.modes);
    }
    ShowMenusForTag(MenuMode::NoDrawing);
}

QAction* MenuBar::Add(QWidget& parent, const MenuItem& item, MenuModes modes) {
    QAction* action = nullptr;
    if (item.items.empty()) {
        action = new QAction(&parent);
    } else {
        auto* menu = new QMenu(&parent);
        for (const MenuItem& child : item.items) Add(*menu, child, modes);
        action = menu->menuAction();
    }

    const MenuLine line = ParseMenuLine(MenuTextLine(item.text), item.name);
    action->setObjectName(ToQString(item.name));
    action->setText(ToQString(line.caption));
    action->setStatusTip(ToQString(line.hint));
    action->setSeparator(item.name.empty() || line.caption == "-");
    if (item.click) connect(action, &QAction::triggered, this, item.click);
    parent.addAction(action);
    built_.push_back({action, modes, ReadShortcut(line.shortcut)});
    return action;
}

void MenuBar::ShowMenusForTag(MenuMode mode) {
    if (std::exchange(mode_, mode) == mode) return;
    for (const auto& [menu, modes] : topMenus_) menu->setVisible(modes.testFlag(mode));
    for (const Built& item : built_) item.action->setShortcut(item.modes.testFlag(mode) ? item.shortcut : 0);
}

QAction* MenuBar::FindMenuItem(std::string_view name) const {
    const auto found = std::ranges::find_if(built_, [wanted = ToQString(name)](const Built& item) {
        return !item.action->isSeparator() && item.action->objectName().compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return found == built_.end() ? nullptr : found->action;
}

}  // namespace zk
