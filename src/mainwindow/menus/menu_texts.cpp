#include "mainwindow/menus/menu_texts.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/files/line_file.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "mainwindow/menus/messages.h"

namespace zk {
namespace {

// The file, which is read as far as it is asked for: its numbering runs far beyond its texts, through lines that are
// mostly empty.
struct MenuFile {
    LineFile lines = LineFile::Open(MenuTextFileName()).value_or(LineFile());
};

// Takes the first field off a line.
std::string SplitMenuField(std::string_view& rest, std::string_view fallback = {}) {
    rest = Trim(rest);
    const std::string_view field = rest.substr(0, rest.find('|'));
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    return std::string(field.empty() ? fallback : field);
}

}  // namespace

MenuLine ParseMenuLine(std::string_view line, std::string_view defaultCaption) {
    MenuLine fields{SplitMenuField(line, defaultCaption), SplitMenuField(line), SplitMenuField(line)};
    std::erase(fields.shortcut, ' ');
    return fields;
}

FilePath MenuTextFileName() { return GetPathDir(PathEntry::MessagesAndLabels) / GetMsg(msg::MenuTextFile); }

std::string MenuTextLine(MenuText text) {
    if (text.number == 0) return fmt::format("{}|{}|{}", text.caption, text.shortcut, text.hint);
    static ProfileCache<MenuFile> file;
    if (text.number < 1) return "";
    return std::string(file.Get().lines.Line(static_cast<std::size_t>(text.number - 1)).value_or(""));
}

std::string MenuCaptionText(MenuText text) { return RemoveAmpersands(ParseMenuLine(MenuTextLine(text), {}).caption); }

}  // namespace zk
