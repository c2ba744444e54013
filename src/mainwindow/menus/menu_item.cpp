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

MenuItem MenuItem::OnlyIf(bool wanted) && {
    return std::move(*this).VisibleWhen([wanted] { return wanted; });
}

MenuItem MenuItem::Needs(StateId state) && {
    return std::move(*this).EnabledWhen([state] { return HasState(state); });
}

MenuItem Submenu(std::string_view name, MenuText text, std::vector<MenuItem> items) {
    return {.name = name, .text = text, .items = std::move(items)};
}

MenuItem KeyItem(std::string_view name, MenuText text, int code) {
    return {name, text, [code] { SendMenuKey(Key{code}); }};
}

MenuItem CommandItem(std::string_view name, MenuText text, ToolCode code) {
    return {name, text, [code] { PostCommand(code); }};
}

MenuItem CommandItemThenF1(std::string_view name, MenuText text, ToolCode code) {
    return {name, text, [code] { PostCommandKeys(code, std::array{Key::F1}); }};
}

MenuItem DrawingItem(std::string_view name, MenuText text, std::function<void(Drawing&)> act) {
    return {name, text, [act = std::move(act)] {
                if (Drawing* drawing = FindCurrentDrawing()) act(*drawing);
            }};
}

MenuItem UnavailableItem(std::string_view name, MenuText text) {
    return MenuItem{name, text}.EnabledWhen([] { return false; });
}

MenuItem::Condition Setting(std::function<bool(const TDrawingVars&)> holds) {
    return [holds = std::move(holds)] {
        Drawing* drawing = FindCurrentDrawing();
        return drawing && holds(drawing->Vars());
    };
}

}  // namespace zk
