// The menu text file, through which the menus can be translated and given other shortcuts.
// Line n is "caption|shortcut|hint" for menu text n.
#pragma once

#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// A pull-down item or the title of a tool window, as shipped. The build writes the file from these.
struct MenuText {
    int number;  // 0 for a text that is not in the file
    std::string_view caption;
    std::string_view shortcut;
    std::string_view hint;
};

struct MenuLine {
    std::string caption;
    std::string shortcut;  // without blanks
    std::string hint;

    bool operator==(const MenuLine&) const = default;
};

MenuLine ParseMenuLine(std::string_view line, std::string_view defaultCaption);

FilePath MenuTextFileName();
// Opens the file for the menus, or opens it again; otherwise it is opened when a text is first asked for. Says why it
// could not be opened, and the menus then find no texts in it.
Result<> OpenMenuTextFile();

// Empty when the file has no such line.
std::string MenuTextLine(MenuText text);

// Without its accelerator mark, for the title of a tool window.
std::string MenuCaptionText(MenuText text);

}  // namespace zk
