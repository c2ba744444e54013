// The rows of which the pull-down menus are written.
#pragma once

#include <functional>
#include <vector>

#include <optional>

#include "base/message.h"
#include "engine/input/command_code.h"
#include "mainwindow/menus/menu_texts.h"

namespace zk {

class Drawing;
struct TDrawingVars;

// A line of a menu that stands for a file or a folder; without a name and a caption, a separator.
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
    // Enabled while the program can carry the code out; disabled, its hint says that it is not available.
    MenuItem Follows(CommandCode command) &&;

    bool IsSubmenu() const { return !items.empty() || entries; }

    std::string_view name;
    MenuText text{};
    std::function<void()> click;
    std::vector<MenuItem> items;
    std::function<std::vector<FileEntry>()> entries;  // below the items; asked whenever the menu opens
    Condition enabled, checked, visible;
    std::optional<CommandCode> code;  // that the item sends, or follows
    bool built = true;                // false for what the program cannot do
    std::optional<Msg> whyNot;        // of an item that is not built, when there is more to say than that
};

inline MenuItem Separator() { return {}; }
MenuItem Submenu(std::string_view name, MenuText text, std::vector<MenuItem> items);

// Sends a command code: a quick command, or a tool. The second posts a tool and goes on to the first function key of
// its menu. Either is enabled while its code is available.
MenuItem CodeItem(std::string_view name, MenuText text, CommandCode code);
MenuItem CodeItemThenF1(std::string_view name, MenuText text, CommandCode tool);
// Does nothing without a drawing.
MenuItem DrawingItem(std::string_view name, MenuText text, std::function<void(Drawing&)> act);
// For what the program cannot do. It keeps its place, disabled, and its hint says that it is not available, or why.
MenuItem UnavailableItem(std::string_view name, MenuText text);
MenuItem UnavailableItem(std::string_view name, MenuText text, Msg why);

// A question about the current drawing's variables. Without a drawing the answer is no.
MenuItem::Condition Setting(std::function<bool(const TDrawingVars&)> holds);

}  // namespace zk
