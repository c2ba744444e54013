#include "mainwindow/menus/menu_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/files/line_file.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "mainwindow/menus/messages.h"

namespace zk {
namespace {

// The file, which is read as far as it is asked for: its numbering runs far beyond its texts, through lines that are
// mostly empty. None until it is opened.
std::optional<LineFile>& Opened() {
    static ProfileCache<std::optional<LineFile>> file;
    return file.Get();
}

LineFile& MenuFile() {
    std::optional<LineFile>& file = Opened();
    if (!file) file = LineFile::Open(MenuTextFileName()).value_or(LineFile());
    return *file;
}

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
    if (text.number < 1) return "";
    return std::string(MenuFile().Line(static_cast<std::size_t>(text.number - 1)).value_or(""));
}

Result<> OpenMenuTextFile() {
    Result<LineFile> file = LineFile::Open(MenuTextFileName());
    Result<> opened = file ? Result<>() : file.error();
    Opened() = std::move(file).value_or(LineFile());
    return opened;
}

std::string MenuCaptionText(MenuText text) { return RemoveAmpersands(ParseMenuLine(MenuTextLine(text), {}).caption); }

}  // namespace zk
