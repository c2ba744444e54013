/*
 * Makes the rows from which the menu bar builds its items. Each maker fills a MenuItem, and the &&
 * modifiers change that temporary and move it on, so that calls can be chained. Clicks and
 * conditions are stored as closures that the bar runs later, so those that need a drawing look up
 * the current one at that moment.
 */
#include "mainwindow/menus/menu_item.h"

#include <array>

#include "engine/input/feed.h"
#include "engine/machine/state_table.h"
#include "kernel/records/drawing.h"

namespace zk {

MenuItem MenuItem::EnabledWhen(Condition condition) && {
    enabled = std::move(condition);
    return std::move(*this);
}

MenuItem MenuItem::CheckedWhen(Condition condition) && {
    checked = std::move(condition);
    return std::move(*this);
}

MenuItem MenuItem::VisibleWhen(Condition condition) && {
    visible = std::move(condition);
    return std::move(*this);
}

// Sets the same condition as VisibleWhen, so of the two the last one called counts.
MenuItem MenuItem::OnlyIf(bool wanted) && {
    return std::move(*this).VisibleWhen([wanted] { return wanted; });
}

MenuItem MenuItem::Follows(CommandCode command) && {
    code = command;
    return std::move(*this);
}

MenuItem Submenu(std::string_view name, MenuText text, std::vector<MenuItem> items) {
    return {.name = name, .text = text, .items = std::move(items)};
}

MenuItem CodeItem(std::string_view name, MenuText text, CommandCode code) {
    return MenuItem{name, text, [code] { SendCommand(code); }}.Follows(code);
}

MenuItem CodeItemThenF1(std::string_view name, MenuText text, CommandCode tool) {
    return MenuItem{name, text, [tool] { PostCommandKeys(tool, std::array{Key::F1}); }}.Follows(tool);
}

MenuItem DrawingItem(std::string_view name, MenuText text, std::function<void(Drawing&)> act) {
    return {name, text, [act = std::move(act)] {
                if (Drawing* drawing = FindCurrentDrawing()) act(*drawing);
            }};
}

MenuItem UnavailableItem(std::string_view name, MenuText text) {
    // The condition is what disables the item at each refresh; built = false only changes its
    // hint.
    MenuItem item = MenuItem{name, text}.EnabledWhen([] { return false; });
    item.built = false;
    return item;
}

MenuItem UnavailableItem(std::string_view name, MenuText text, Msg why) {
    MenuItem item = UnavailableItem(name, text);
    item.whyNot = why;
    return item;
}

MenuItem::Condition Setting(std::function<bool(const TDrawingVars&)> holds) {
    return [holds = std::move(holds)] {
        Drawing* drawing = FindCurrentDrawing();
        return drawing && holds(drawing->Vars());
    };
}

}  // namespace zk
