#include "inisort/sort_ini.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {
namespace {

constexpr std::string_view LeadingSections[] = {"General", "Paths"};

struct Section {
    std::string_view name;
    std::vector<std::string> lines;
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

std::vector<Section> ReadSections(std::string_view text) {
    std::vector<Section> sections;
    Section* current = nullptr;
    for (std::string_view line : SplitLines(text)) {
        line = Trim(line);
        if (line.starts_with('[') && line.ends_with(']')) {
            current = &FindOrAdd(sections, Trim(line.substr(1, line.size() - 2)));
        } else if (current && !line.empty() && !line.starts_with(';')) {
            current->lines.push_back(Tidied(line));
        }
    }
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
    for (Section& section : sections) {
        std::ranges::stable_sort(section.lines, {}, [&](const std::string& line) { return SortKey(line, locale); });
        sorted += fmt::format("[{}]\r\n", section.name);
        for (const std::string& line : section.lines) sorted += line + "\r\n";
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
    if (text->find('\0') != std::string::npos) return Error{fmt::format(R"("{}" is not plain text.)", file.native())};
    return WriteFile(file, SortedIni(*text, locale));
}

}  // namespace zk
