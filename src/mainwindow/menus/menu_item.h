// The rows of which the pull-down menus are written.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/tool_code.h"
#include "engine/machine/state_id.h"
#include "mainwindow/menus/menu_texts.h"

namespace zk {

class Drawing;
struct TDrawingVars;

// A line of a menu that stands for a file or a folder.
struct FileEntry {
    FilePath name;
    std::function<void()> click;
    bool enabled = true;
    bool checked = false;
    std::string caption;  // when the name is not what the line shows; the name is then the hint
    std::string itemName;
};

// An item, a submenu if it has items or entries of its own, or a separator if it has no name.
struct MenuItem {
    using Condition = std::function<bool()>;

    MenuItem EnabledWhen(Condition condition) &&;
    MenuItem CheckedWhen(Condition condition) &&;
    MenuItem VisibleWhen(Condition condition) &&;
    MenuItem OnlyIf(bool wanted) &&;
    // Enabled as soon as this state is registered.
    MenuItem Needs(StateId state) &&;

    bool IsSubmenu() const { return !items.empty() || entries; }

    std::string_view name;
    MenuText text{};
    std::function<void()> click;
    std::vector<MenuItem> items;
    std::function<std::vector<FileEntry>()> entries;  // below the items; asked whenever the menu opens
    Condition enabled, checked, visible;
};

inline MenuItem Separator() { return {}; }
MenuItem Submenu(std::string_view name, MenuText text, std::vector<MenuItem> items);

// Sends the code of a quick command.
MenuItem KeyItem(std::string_view name, MenuText text, int code);
// These post a tool. The second goes on to the first function key of its menu.
MenuItem CommandItem(std::string_view name, MenuText text, ToolCode code);
MenuItem CommandItemThenF1(std::string_view name, MenuText text, ToolCode code);
// Does nothing without a drawing.
MenuItem DrawingItem(std::string_view name, MenuText text, std::function<void(Drawing&)> act);
// For what the program cannot do. It keeps its place, disabled.
MenuItem UnavailableItem(std::string_view name, MenuText text);

// A question about the current drawing's variables. Without a drawing the answer is no.
MenuItem::Condition Setting(std::function<bool(const TDrawingVars&)> holds);

}  // namespace zk
