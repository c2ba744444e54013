/*
 * Turns a table of rows into function key labels and into reactions to keys. Act adds the rows,
 * also for Start, Toggle, Exit and On. Show writes the title and labels out, or hands the whole
 * menu to an active MenuReading, and Handle runs the action of the key that was pressed. Both look
 * in the state table at that moment, so a command registered later needs no new menu to become
 * available.
 */
#include "engine/menu/menu.h"

#include <algorithm>

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/machine/state_table.h"
#include "engine/menu/menu_reading.h"
#include "engine/menu/messages.h"

namespace zk {

Menu& Menu::Act(Key key, Label label, Action<> action, KeyLook look) {
    return Act(key, KeyLabel{LblGetText(label), LblGetHint(label), look, false, label.number}, std::move(action));
}

Menu& Menu::Act(Key key, KeyLabel label, Action<> action) {
    // A replaced row moves to the end, so rows_.back() is then the one just added; Start and Needs
    // rely on that.
    std::erase_if(rows_, [key](const Row& row) { return row.key == key; });
    rows_.push_back({key, std::move(label), std::move(action)});
    return *this;
}

Menu& Menu::Start(Key key, Label label, StateId state) {
    Act(key, label, [state] { return Next::Start(state); });
    rows_.back().starts = state;
    return *this;
}

Menu& Menu::Needs(StateId state) {
    // Requires a row before it: an empty menu has no back().
    rows_.back().starts = state;
    return *this;
}

Menu& Menu::Toggle(Key key, Label label, bool& setting) {
    const auto flip = [&setting] { setting = !setting; };
    // The look is fixed as the row is built; a flipped setting shows once the menu is built again.
    return Act(key, label, flip, SwitchLook(setting));
}

Menu& Menu::Toggle(Key key, Label label, bool& setting, Msg nowOn, Msg nowOff) {
    const auto flip = [&setting, nowOn, nowOff] { ToggleWithMsg(setting, nowOn, nowOff); };
    return Act(key, label, flip, SwitchLook(setting));
}

Menu& Menu::Exit(Action<> action) { return Act(Key::ShiftF10, lbl::Exit, std::move(action)); }

Menu& Menu::On(Key key, Action<> action) { return Act(key, KeyLabel{}, std::move(action)); }

Menu& Menu::Otherwise(Action<Key> action) {
    otherwise_ = std::move(action);
    return *this;
}

std::vector<Key> Menu::Keys() const {
    std::vector<Key> keys;
    std::ranges::transform(rows_, std::back_inserter(keys), &Row::key);
    return keys;
}

std::optional<Key> Menu::KeyStarting(StateId state) const {
    const auto row = std::ranges::find(rows_, std::optional(state), &Row::starts);
    return row == rows_.end() ? std::nullopt : std::optional(row->key);
}

namespace {

MenuReading* activeReading = nullptr;

}  // namespace

MenuReading::MenuReading() : outer_(std::exchange(activeReading, this)) {}

// Readings nest, so they must end in reverse order of their making.
MenuReading::~MenuReading() { activeReading = outer_; }

MenuReading* MenuReading::Active() { return activeReading; }

std::optional<Menu> MenuReading::Take(const Next&) { return std::exchange(menu_, std::nullopt); }

void Menu::Show() const {
    if (activeReading) {
        activeReading->Keep(*this);
        return;
    }
    if (title_) wrtlvli(*title_);
    Lblsinit();
    for (const Row& row : rows_) {
        const auto number = FnKeyConv(row.key);
        // Handle still serves such a key; it only has no label.
        if (!number) continue;
        KeyLabel label = row.label;
        if (row.starts && !HasState(*row.starts) && label.IsShown()) {
            label.available = false;
            label.hint = GetMsg(msg::NotAvailable) + label.caption;
        }
        Lblset(*number, label);
    }
    lblson();
}

std::optional<Next> Menu::Handle(Key key) const {
    const auto row = std::ranges::find(rows_, key, &Row::key);
    if (row == rows_.end()) return otherwise_(key);

    auto next = row->action();
    // The action has already run when its start is refused, so whatever it set stays set. The
    // empty result makes the command prompt again.
    if (next && next->kind == Next::Kind::Start && !HasState(next->state) && row->label.IsShown()) {
        NotAvailable(row->label.caption);
        return std::nullopt;
    }
    return next;
}

}  // namespace zk
