// Toolbar files: an INI file of buttons that the user arranges, one section a button, each running one command.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/settings/ini_file.h"

namespace zk {

// A command letter and its text, as "K=x" in the toolbar's command list.
struct ToolbarCommand {
    char letter = 'E';  // E: a button without a command
    std::string text;

    bool operator==(const ToolbarCommand&) const = default;
};

// What a toolbar shows at one place. Tags index the layout's command list.
struct ToolbarItem {
    enum class Kind { Button, DropDown, Separator };

    Kind kind = Kind::Separator;
    std::string hint;  // also the caption of a drop-down entry
    std::string icon;
    int tag = -1;
    std::vector<ToolbarItem> entries;  // of a drop-down: buttons and separators

    bool operator==(const ToolbarItem&) const = default;
};

struct ToolbarLayout {
    std::vector<ToolbarItem> items;
    std::vector<ToolbarCommand> commands;
};

// When the file is appended to the standard toolbar, its buttons that switch files are left out.
enum class Appending : bool { No, Yes };

// The key suffix of drop-down entry n: "00" to "09", then "10", "11" and on.
std::string EntrySuffix(int entry);

// The first of the command keys, in their order of precedence, that has a value; letter E when none has.
ToolbarCommand FindToolbarCommand(const TZKIniFile& file, std::string_view section, std::string_view suffix,
                                  Appending appending);

// The sections in file order. Empty sections separate buttons; a toolbar neither begins nor ends with a separator.
ToolbarLayout ReadToolbarLayout(const TZKIniFile& file, Appending appending);

// One drop-down button that switches to each of the toolbar files.
ToolbarLayout ToolbarFileChooser(const std::vector<std::string>& files);

// The older format, one button a line in fixed columns, as a toolbar file. Lines that do not fit are skipped.
TZKIniFile ConvertKeyFile(std::string_view text);

// The names, without extension, of the toolbar files in a folder, each once and sorted, in the program's text.
std::vector<std::string> ListToolbarFiles(const FilePath& folder);

// The toolbar file that the context table gives a context id, 1 for its first line. Empty when there is none.
std::string ContextToolbarName(const std::vector<std::string>& table, int contextId);

// Where the template and macro buttons look for their files. A template's first "," separates a folder; a macro
// without an extension is found as Macros finds it.
FilePath TemplateFileOf(std::string_view text, const FilePath& templateFolder, std::string_view extension);
FilePath MacroFileOf(std::string_view text, const FilePath& macroFolder);

}  // namespace zk
