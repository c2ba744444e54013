// The format versions that drawing, layer and symbol files name in their headers.
#pragma once

#include <optional>
#include <string_view>

#include "base/result.h"

namespace zk {

// The number is a hundred times the version.
enum class FileVersion {
    V1_10 = 110,
    V3 = 300,
    V4 = 400,
    V5 = 500,
    V6 = 600,
    V11 = 1100,
    V12 = 1200,
    V13 = 1300,
    Current = V13,
};

// Earlier files are not paged stores of this kind, and must be converted.
constexpr bool IsVersion11OrLater(FileVersion version) { return version >= FileVersion::V11; }

// "13.00"
std::string_view VersionText(FileVersion version = FileVersion::Current);
std::optional<FileVersion> ParseVersionText(std::string_view text);

enum class HeaderError { NoHeaderText = -1, UnknownVersion = 0 };
using HeaderResult = Result<FileVersion, HeaderError>;

}  // namespace zk
