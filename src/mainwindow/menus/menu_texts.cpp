#include "mainwindow/menus/menu_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "mainwindow/menus/messages.h"

namespace zk {
namespace {

// The file, and where its texts start as far as they have been asked for. Its numbering runs far beyond its texts,
// through lines that are mostly empty: only the lines that hold a text are kept, by number.
class MenuFile {
public:
    // Empty when the file has no such line.
    std::string_view Line(std::uint32_t index) {
        Pass(index);
        const auto text = std::ranges::lower_bound(texts_, index, {}, &Text::line);
        if (text == texts_.end() || text->line != index) return {};
        return FindLine(content_, text->start).Text(content_, text->start);
    }

private:
    struct Text {
        std::uint32_t line, start;
    };

    // Four bytes a place: the lines of a file of more than 4 GiB, which is no menu text file, are read up to there.
    static constexpr std::size_t LastStart = std::numeric_limits<std::uint32_t>::max();

    // Reads on until the line is passed or the file ends, noting where each line that is not empty starts.
    void Pass(std::uint32_t index) {
        const std::string_view content = content_;
        const std::size_t size = std::min(content.size(), LastStart);
        std::uint32_t lines = lines_;
        std::size_t at = next_;
        for (; lines <= index && at < size; ++lines) {
            const char first = content[at];
            if (first == '\n') {
                ++at;
            } else if (first == '\r') {
                at += at + 1 < content.size() && content[at + 1] == '\n' ? 2 : 1;
            } else {
                texts_.push_back({lines, static_cast<std::uint32_t>(at)});
                at = FindLine(content, at).next;
            }
        }
        lines_ = lines;
        next_ = at;
    }

    const std::string content_ = ReadFile(MenuTextFileName()).value_or("");
    std::vector<Text> texts_;
    std::uint32_t lines_ = 0;  // passed
    std::size_t next_ = 0;     // where the line after them starts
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
    return text.number >= 1 ? std::string(file.Get().Line(static_cast<std::uint32_t>(text.number - 1))) : "";
}

std::string MenuCaptionText(MenuText text) { return RemoveAmpersands(ParseMenuLine(MenuTextLine(text), {}).caption); }

}  // namespace zk
