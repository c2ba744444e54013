#include "mainwindow/menus/menu_bar.h"

#include <fmt/format.h>

#include <QActionEvent>
#include <QFile>
#include <QMenu>
#include <limits>

#include "base/message.h"
#include "base/scoped.h"
#include "base/text/code_page.h"
#include "commands/command_table.h"
#include "engine/status/input_field.h"
#include "kernel/records/events.h"
#include "mainwindow/menus/messages.h"
#include "platform/desktop.h"

namespace zk {
namespace {

QKeySequence ReadShortcut(std::string_view text) {
    if (text.empty()) return {};
    const QKeySequence shortcut(ToQString(text), QKeySequence::PortableText);
    return shortcut.count() == 1 && shortcut[0].key() != Qt::Key_unknown ? shortcut : QKeySequence();
}

bool CanBeChosen(const QAction* action) { return action->isEnabled() && !action->isSeparator(); }

// They take the place of all that follows the menu's own items. Each is set up before it joins the menu, which then
// hears of it once.
void ShowEntries(QMenu& menu, qsizetype ownItems, const std::vector<FileEntry>& entries) {
    qDeleteAll(menu.actions().sliced(ownItems));
    for (const FileEntry& entry : entries) {
        if (entry.name.empty() && entry.caption.empty()) {
            menu.addSeparator();
            continue;
        }
        const QString name = QFile::decodeName(entry.name.c_str());
        const QString shown = entry.caption.empty() ? QString(name).replace('&', "&&") : ToQString(entry.caption);
        auto* action = new QAction(shown, &menu);
        action->setObjectName(ToQString(entry.itemName));
        action->setStatusTip(name);
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
        if (entry.click) QObject::connect(action, &QAction::triggered, action, entry.click);
        menu.addAction(action);
    }
}

template <typename Visit>
void ForEachItem(const MenuItem& item, const Visit& visit) {
    visit(item);
    for (const MenuItem& child : item.items) ForEachItem(child, visit);
}

}  // namespace

// Of the upper-case forms, which are what EqualNoCase compares.
std::size_t MenuBar::NameHash::operator()(std::string_view name) const {
    std::size_t hash = 0;
    for (const char c : name) hash = hash * 31 + static_cast<unsigned char>(UpCaseChar(c));
    return hash;
}

bool MenuBar::SameName::operator()(std::string_view a, std::string_view b) const { return EqualNoCase(a, b); }

MenuBar::MenuBar(std::vector<TopMenu> table) : table_(std::move(table)) {
    for (std::size_t top = 0; top < table_.size(); ++top) {
        ForEachItem(table_[top].menu, [&](const MenuItem& item) {
            if (!item.name.empty()) byName_.try_emplace(item.name, item, top);
        });
    }
    menus_.reserve(table_.size());
    for (const TopMenu& top : table_) {
        Built& menu = menus_.emplace_back(NewItem(top.menu, *this));
        menu.action->setVisible(false);  // until its mode comes to the front
        addAction(menu.action);
    }
    ShowMenusForTag(MenuMode::NoDrawing);
    // Each drawing keeps its own field, so a window that comes to the front may bring one.
    subscriptions_ = {
        InputFieldChanged().Listen([this] { FollowInputField(); }),
        Events().drawingActivated.Listen([this](Drawing*) { FollowInputField(); }),
    };
}

// All that an item needs is set while no menu holds it, and only where it differs from a new action, since each change
// is news to the action and to every menu that holds it.
MenuBar::Built MenuBar::NewItem(const MenuItem& item, QObject& owner) {
    const MenuLine line = ParseMenuLine(MenuTextLine(item.text), item.name);
    auto* action = new QAction(ToQString(line.caption), &owner);
    const QString hint = ToQString(line.hint);
    if (!item.name.empty()) action->setObjectName(ToQString(item.name));
    if (!hint.isEmpty()) action->setStatusTip(hint);
    if (item.name.empty() || line.caption == "-") action->setSeparator(true);
    if (item.checked) action->setCheckable(true);
    if (item.code) action->setData(CodeOf(*item.code));
    if (item.click) connect(action, &QAction::triggered, action, item.click);

    if (const auto named = byName_.find(item.name); named != byName_.end() && &named->second.item == &item) {
        named->second.action = action;
    }
    return {item, action, ReadShortcut(line.shortcut), hint};
}

void MenuBar::MakeTopMenu(std::size_t top) {
    Built& menu = menus_[top];
    if (menu.action->menu()) return;
    auto* popup = new QMenu(this);
    MakeMenu(menu, *popup);
    menu.action->setMenu(popup);
    connect(popup, &QMenu::aboutToShow, this, [&menu] { RefreshContents(menu); });
}

// An item that is asked for before its menu is made waits in a menu that no title shows, so that nothing offers it.
QMenu& MenuBar::WaitingMenu() {
    if (!waiting_) {
        waiting_ = new QMenu(this);
        waiting_->menuAction()->setVisible(false);
    }
    return *waiting_;
}

// The items join the menu whole, submenus with their own items.
void MenuBar::MakeMenu(Built& menu, QMenu& popup) {
    menu.children.reserve(menu.item.items.size());
    for (const MenuItem& child : menu.item.items) {
        Built* built = nullptr;
        if (auto alone = alone_.extract(&child)) {
            built = &menu.children.emplace_back(std::move(alone.mapped()));
            built->action->setParent(&popup);
        } else {
            built = &menu.children.emplace_back(NewItem(child, popup));
        }
        if (child.IsSubmenu()) {
            auto* inner = new QMenu(&popup);
            MakeMenu(*built, *inner);
            built->action->setMenu(inner);
        }
        popup.addAction(built->action);
    }
}

// A shortcut that two items answer at once would be dead for both, as the toolkit takes it for ambiguous.
void MenuBar::TakeShortcuts(const Built& built, ShortcutOwners& owners) {
    if (!built.shortcut.isEmpty()) {
        const auto placeInFile = [](const Built& item) {
            return item.item.text.number > 0 ? item.item.text.number : std::numeric_limits<int>::max();
        };
        const QString keys = built.shortcut.toString(QKeySequence::PortableText);
        const auto [owner, first] = owners.try_emplace(keys, &built);
        if (!first && owner->second->action != built.action) {
            const Built& earlier = placeInFile(built) < placeInFile(*owner->second) ? built : *owner->second;
            const Built& later = &earlier == &built ? *owner->second : built;
            NoteShortcutLost(keys, earlier, later);
            owner->second = &earlier;
        }
    }
    for (const Built& child : built.children) TakeShortcuts(child, owners);
}

void MenuBar::NoteShortcutLost(const QString& keys, const Built& kept, const Built& lost) {
    if (!shortcutsLost_.emplace(kept.item.name, lost.item.name).second) return;
    const auto caption = [](const Built& item) { return '"' + FromQString(item.action->text().remove('&')) + '"'; };
    fmt::print(stderr, "{}{}{}{}{}{}{}\n", GetMsg(msg::ShortcutGivenTwice), FromQString(keys),
               GetMsg(msg::ShortcutGivenTo), caption(kept), GetMsg(msg::ShortcutAndTo), caption(lost),
               GetMsg(msg::ShortcutLostByLater));
}

// Only this gives an item a shortcut, so one that has none of its own is left alone.
void MenuBar::EnableShortcuts(const Built& built, bool on, const ShortcutOwners& owners) {
    if (!built.shortcut.isEmpty()) {
        const auto owner = owners.find(built.shortcut.toString(QKeySequence::PortableText));
        const bool answers = on && owner != owners.end() && owner->second == &built;
        built.action->setShortcut(answers ? built.shortcut : QKeySequence());
    }
    for (const Built& child : built.children) EnableShortcuts(child, on, owners);
}

void MenuBar::Refresh(Built& built) {
    const MenuItem& item = built.item;
    QAction& action = *built.action;
    if (item.visible) action.setVisible(item.visible());
    if (item.enabled) action.setEnabled(item.enabled());
    if (item.code) FollowCommand(built);
    if (!item.built) {
        action.setStatusTip(ToQString(item.whyNot ? GetMsg(*item.whyNot)
                                                  : NotAvailableText({false, FromQString(action.text().remove('&'))})));
    }
    if (item.checked) action.setChecked(item.checked());
    if (!item.IsSubmenu()) return;

    RefreshContents(built);
    action.setEnabled(std::ranges::any_of(action.menu()->actions(), CanBeChosen));
}

// Others may disable an item whose command is there, as the window does Undo; what this disables, it enables again.
void MenuBar::FollowCommand(Built& built) {
    QAction& action = *built.action;
    Availability now = CheckCommand(*built.item.code);
    if (now.available) {
        if (built.disabledAsMissing && !built.item.enabled) action.setEnabled(true);
        built.disabledAsMissing = false;
        action.setStatusTip(built.hint);
        return;
    }
    if (now.what.empty()) now.what = FromQString(QString(action.text()).remove('&'));
    action.setEnabled(false);
    built.disabledAsMissing = true;
    action.setStatusTip(ToQString(NotAvailableText(now)));
}

void MenuBar::RefreshContents(Built& menu) {
    std::ranges::for_each(menu.children, Refresh);
    if (menu.item.entries) ShowEntries(*menu.action->menu(), std::ssize(menu.children), menu.item.entries());
}

void MenuBar::ShowMenusForTag(MenuMode mode) {
    if (std::exchange(mode_, mode) == mode) return;
    {
        const Override changing(titlesChanging_, true);
        for (std::size_t top = 0; top < menus_.size(); ++top) {
            const bool shown = table_[top].modes.testFlag(mode);
            if (shown) MakeTopMenu(top);
            menus_[top].action->setVisible(shown);
        }
    }
    if (!menus_.empty()) {
        QActionEvent changed(QEvent::ActionChanged, menus_.front().action);
        QMenuBar::actionEvent(&changed);
    }
    FollowInputField();
    RefreshItems();
}

// The bar measures every title that it shows at each change of one, so while the titles change it waits for the last.
// A menu bar of the desktop's hears of each, since it follows each menu by itself.
void MenuBar::actionEvent(QActionEvent* event) {
    if (titlesChanging_ && event->type() == QEvent::ActionChanged && !isNativeMenuBar()) return;
    QMenuBar::actionEvent(event);
}

void MenuBar::FollowInputField() { SetMenuShortcutsEnabled(!ShownInputField().visible); }

// An item that no menu holds yet has no shortcut, as those of the menus not shown.
void MenuBar::SetMenuShortcutsEnabled(bool on) {
    ShortcutOwners owners;
    for (const Built& menu : menus_) {
        if (menu.action->isVisible()) TakeShortcuts(menu, owners);
    }
    for (const Built& menu : menus_) EnableShortcuts(menu, on && menu.action->isVisible(), owners);
}

void MenuBar::RefreshItems() {
    for (Built& menu : menus_) {
        if (menu.action->isVisible()) RefreshContents(menu);
    }
}

// An item of a menu that is not made yet is made for the asking.
QAction* MenuBar::FindMenuItem(std::string_view name) {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return nullptr;
    Named& named = found->second;
    if (named.item.IsSubmenu()) {
        MakeTopMenu(named.top);
    } else if (!named.action) {
        const MenuItem& item = named.item;
        alone_.emplace(&item, NewItem(item, WaitingMenu()));
    }
    return named.action->isSeparator() ? nullptr : named.action;
}

}  // namespace zk
