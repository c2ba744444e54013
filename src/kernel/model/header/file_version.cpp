#include "kernel/model/header/file_version.h"

#include <algorithm>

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

}  // namespace zk
