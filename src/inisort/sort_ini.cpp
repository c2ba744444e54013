#include "inisort/sort_ini.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {
namespace {

constexpr std::string_view LeadingSections[] = {"General", "Paths"};

// A comment belongs to the line that it stands above, and moves with it.
struct Line {
    std::vector<std::string_view> comments;
    std::string text;
};

struct Section {
    std::string_view name;
    std::vector<std::string_view> comments;  // above the section's first header
    std::vector<Line> lines;
    std::vector<std::string_view> trailing;  // the file's last comments, after its last line
};

Section& FindOrAdd(std::vector<Section>& sections, std::string_view name) {
    const auto found = std::ranges::find_if(sections, [&](const Section& s) { return EqualNoCase(s.name, name); });
    return found != sections.end() ? *found : sections.emplace_back(Section{name});
}

std::string Tidied(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::string(line);
    return fmt::format("{}={}", Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
}

// An entry before the first section is dropped, but a comment above it is kept above the first section.
std::vector<Section> ReadSections(std::string_view text) {
    std::vector<Section> sections;
    std::vector<std::string_view> comments;
    Section* current = nullptr;
    for (std::string_view line : SplitLines(text)) {
        line = Trim(line);
        if (line.empty()) continue;
        if (line.starts_with(';')) {
            comments.push_back(line);
        } else if (line.starts_with('[') && line.ends_with(']')) {
            current = &FindOrAdd(sections, Trim(line.substr(1, line.size() - 2)));
            current->comments.insert(current->comments.end(), comments.begin(), comments.end());
            comments.clear();
        } else if (current) {
            current->lines.push_back(Line{std::exchange(comments, {}), Tidied(line)});
        }
    }
    if (current) current->trailing = std::move(comments);
    return sections;
}

// Keys order as their texts do in the locale, case aside. The text may be in UTF-8 or in the program's code page.
std::string SortKey(std::string_view text, const std::locale& locale) {
    const std::string folded = ToUtf8(LowerCase(FromUtf8(text)));
    return std::use_facet<std::collate<char>>(locale).transform(folded.data(), folded.data() + folded.size());
}

auto Rank(std::string_view section) {
    const auto isIt = [&](std::string_view name) { return EqualNoCase(name, section); };
    return std::ranges::find_if(LeadingSections, isIt) - std::begin(LeadingSections);
}

}  // namespace

std::string SortedIni(std::string_view text, const std::locale& locale) {
    std::string sorted(text.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark : "");
    std::vector<Section> sections = ReadSections(text.substr(sorted.size()));

    std::ranges::stable_sort(sections, {},
                             [&](const Section& s) { return std::pair(Rank(s.name), SortKey(s.name, locale)); });
    const auto writeComments = [&](const std::vector<std::string_view>& comments) {
        for (const std::string_view comment : comments) sorted += fmt::format("{}\r\n", comment);
    };
    for (Section& section : sections) {
        std::ranges::stable_sort(section.lines, {}, [&](const Line& line) { return SortKey(line.text, locale); });
        writeComments(section.comments);
        sorted += fmt::format("[{}]\r\n", section.name);
        for (const Line& line : section.lines) {
            writeComments(line.comments);
            sorted += line.text + "\r\n";
        }
        writeComments(section.trailing);
        sorted += "\r\n";
    }
    return sorted;
}

Result<> SortIniFile(const FilePath& name, const FilePath& tool, const std::locale& locale) {
    const FilePath file = WithSlashes(name).has_parent_path() ? name : tool.parent_path() / name;
    std::error_code ignored;
    if (!FileExists(file) || std::filesystem::equivalent(ResolveName(file), tool, ignored)) return {};

    const auto text = ReadFile(file);
    if (!text) return text.error();
    // UTF-16 or no text at all: sorting it would destroy it.
    if (text->find('\0') != std::string::npos)
        return Error{fmt::format(R"("{}" is not plain text.)", FromUtf8(file.native()))};
    return WriteFile(file, SortedIni(*text, locale));
}

}  // namespace zk
