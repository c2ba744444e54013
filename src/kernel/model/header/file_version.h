// The format versions that drawing, layer and symbol files name in their headers, and the titles before them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/message.h"
#include "base/result.h"
#include "kernel/store/block.h"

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

// The header of a symbol or layer file follows the first block of page 0.
inline constexpr std::size_t FileHeaderOffset = BlockSize;

// A title, the version, a full stop and an end-of-text mark, which stops a listing of the file.
using HeaderText = std::array<char, 32>;

HeaderText MakeHeaderText(Msg title, FileVersion version);

// Nothing when the title is not there, or no number follows it.
std::optional<FileVersion> VersionAfter(Msg title, const HeaderText& text);

}  // namespace zk
