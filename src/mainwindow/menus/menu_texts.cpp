#include "mainwindow/menus/menu_texts.h"

#include <fmt/format.h>

#include <vector>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "mainwindow/menus/messages.h"

namespace zk {
namespace {

struct MenuFile {
    std::string content = ReadFile(MenuTextFileName()).value_or("");
    std::vector<std::string_view> lines = SplitLines(content);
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
    const auto& lines = file.Get().lines;
    return text.number >= 1 && text.number <= std::ssize(lines) ? std::string(lines[text.number - 1]) : "";
}

std::string MenuCaptionText(MenuText text) { return RemoveAmpersands(ParseMenuLine(MenuTextLine(text), {}).caption); }

}  // namespace zk
