#include "mainwindow/menus/menu_bar.h"

#include <QFile>
#include <QMenu>

#include "commands/command_table.h"
#include "engine/status/input_field.h"
#include "kernel/records/events.h"
#include "platform/desktop.h"

namespace zk {
namespace {

QKeySequence ReadShortcut(std::string_view text) {
    const QKeySequence shortcut(ToQString(text), QKeySequence::PortableText);
    return shortcut.count() == 1 && shortcut[0].key() != Qt::Key_unknown ? shortcut : QKeySequence();
}

bool CanBeChosen(const QAction* action) { return action->isEnabled() && !action->isSeparator(); }

// They take the place of all that follows the menu's own items.
void ShowEntries(QMenu& menu, qsizetype ownItems, const std::vector<FileEntry>& entries) {
    qDeleteAll(menu.actions().sliced(ownItems));
    for (const FileEntry& entry : entries) {
        if (entry.name.empty() && entry.caption.empty()) {
            menu.addSeparator();
            continue;
        }
        const QString name = QFile::decodeName(entry.name.c_str());
        const QString shown = entry.caption.empty() ? QString(name).replace('&', "&&") : ToQString(entry.caption);
        QAction* action = entry.click ? menu.addAction(shown, entry.click) : menu.addAction(shown);
        action->setObjectName(ToQString(entry.itemName));
        action->setStatusTip(name);
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
    }
}

}  // namespace

MenuBar::MenuBar(std::vector<TopMenu> table) : table_(std::move(table)) {
    for (const TopMenu& top : table_) menus_.push_back(Build(*this, top.menu));
    for (const Built& menu : menus_) {
        connect(menu.action->menu(), &QMenu::aboutToShow, this, [&menu] { RefreshContents(menu); });
    }
    ShowMenusForTag(MenuMode::NoDrawing);
    // Each drawing keeps its own field, so a window that comes to the front may bring one.
    subscriptions_ = {
        InputFieldChanged().Listen([this] { FollowInputField(); }),
        Events().drawingActivated.Listen([this](Drawing*) { FollowInputField(); }),
    };
}

MenuBar::Built MenuBar::Build(QWidget& parent, const MenuItem& item) {
    const MenuLine line = ParseMenuLine(MenuTextLine(item.text), item.name);
    QMenu* menu = item.IsSubmenu() ? new QMenu(&parent) : nullptr;
    QAction* action = menu ? menu->menuAction() : new QAction(&parent);
    action->setObjectName(ToQString(item.name));
    action->setText(ToQString(line.caption));
    action->setStatusTip(ToQString(line.hint));
    action->setSeparator(item.name.empty() || line.caption == "-");
    action->setCheckable(item.checked != nullptr);
    if (item.code) action->setProperty("command", CodeOf(*item.code));
    if (item.click) connect(action, &QAction::triggered, action, item.click);
    if (!action->isSeparator()) byName_.emplace(action->objectName().toLower(), action);
    parent.addAction(action);

    Built built{item, action, ReadShortcut(line.shortcut), action->statusTip()};
    for (const MenuItem& child : item.items) built.children.push_back(Build(*menu, child));
    return built;
}

void MenuBar::EnableShortcuts(const Built& built, bool on) {
    built.action->setShortcut(on ? built.shortcut : QKeySequence());
    for (const Built& child : built.children) EnableShortcuts(child, on);
}

void MenuBar::Refresh(const Built& built) {
    const MenuItem& item = built.item;
    QAction& action = *built.action;
    if (item.visible) action.setVisible(item.visible());
    if (item.enabled) action.setEnabled(item.enabled());
    if (item.code) FollowCommand(built);
    if (!item.built) action.setStatusTip(ToQString(NotAvailableText({false, FromQString(action.text().remove('&'))})));
    if (item.checked) action.setChecked(item.checked());
    if (!item.IsSubmenu()) return;

    RefreshContents(built);
    action.setEnabled(std::ranges::any_of(action.menu()->actions(), CanBeChosen));
}

// Others may disable an item whose command is there, as the window does Undo; what this disables, it enables again.
void MenuBar::FollowCommand(const Built& built) {
    constexpr const char* Missing = "notAvailable";
    QAction& action = *built.action;
    Availability now = CheckCommand(*built.item.code);
    if (now.available) {
        if (action.property(Missing).toBool() && !built.item.enabled) action.setEnabled(true);
        action.setProperty(Missing, false);
        action.setStatusTip(built.hint);
        return;
    }
    if (now.what.empty()) now.what = FromQString(QString(action.text()).remove('&'));
    action.setEnabled(false);
    action.setProperty(Missing, true);
    action.setStatusTip(ToQString(NotAvailableText(now)));
}

void MenuBar::RefreshContents(const Built& menu) {
    std::ranges::for_each(menu.children, Refresh);
    if (menu.item.entries) ShowEntries(*menu.action->menu(), std::ssize(menu.children), menu.item.entries());
}

void MenuBar::ShowMenusForTag(MenuMode mode) {
    if (std::exchange(mode_, mode) == mode) return;
    for (std::size_t i = 0; i < menus_.size(); ++i) menus_[i].action->setVisible(table_[i].modes.testFlag(mode));
    FollowInputField();
    RefreshItems();
}

void MenuBar::FollowInputField() { SetMenuShortcutsEnabled(!ShownInputField().visible); }

void MenuBar::SetMenuShortcutsEnabled(bool on) {
    for (const Built& menu : menus_) EnableShortcuts(menu, on && menu.action->isVisible());
}

void MenuBar::RefreshItems() {
    for (const Built& menu : menus_) {
        if (menu.action->isVisible()) RefreshContents(menu);
    }
}

QAction* MenuBar::FindMenuItem(std::string_view name) const {
    const auto found = byName_.find(ToQString(name).toLower());
    return found == byName_.end() ? nullptr : found->second;
}

}  // namespace zk
