/*
 * Turns format versions into the text that file headers carry and back again. Whole version texts
 * are matched against one table, while a header with a title has its digits read as a number.
 */
#include "kernel/model/header/file_version.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/strings.h"

namespace zk {
namespace {

struct NamedVersion {
    FileVersion version;
    std::string_view text;
};

using enum FileVersion;
constexpr NamedVersion Versions[] = {{V1_10, "01.10"}, {V3, "03.00"},  {V4, "04.00"},  {V5, "05.00"},
                                     {V6, "06.00"},    {V11, "11.00"}, {V12, "12.00"}, {V13, "13.00"}};

}  // namespace

std::string_view VersionText(FileVersion version) {
    const auto* found = std::ranges::find(Versions, version, &NamedVersion::version);
    return found == std::end(Versions) ? std::string_view() : found->text;
}

std::optional<FileVersion> ParseVersionText(std::string_view text) {
    const auto* found = std::ranges::find(Versions, text, &NamedVersion::text);
    return found == std::end(Versions) ? std::nullopt : std::optional(found->version);
}

HeaderText MakeHeaderText(Msg title, FileVersion version) {
    HeaderText text{};
    // One character is held back, so the zeroed array still ends in a zero when a long title is
    // cut.
    fmt::format_to_n(text.data(), text.size() - 1, "{}{}.\x1A", GetMsg(title), VersionText(version));
    return text;
}

std::optional<FileVersion> VersionAfter(Msg title, const HeaderText& text) {
    const std::string_view whole(text.data(), text.size());
    const std::string wanted = GetMsg(title);
    if (whole.find(wanted) == whole.npos) return std::nullopt;
    int number = 0;
    // The full stop is passed over, so "01.10" gives 110 and "13.00" gives 1300. Unlike
    // ParseVersionText, this also returns numbers that the table does not list.
    for (const char c : whole.substr(wanted.size(), VersionText().size())) {
        if (IsDigitChar(c)) number = number * 10 + (c - '0');
    }
    return number == 0 ? std::nullopt : std::optional(FileVersion{number});
}

}  // namespace zk
