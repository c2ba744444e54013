// The single-byte code pages that DXF files name in $DWGCODEPAGE, beside the program's own.
#pragma once

#include <array>
#include <string_view>

namespace zk {

struct CodePageTable {
    std::string_view name;                // as the header gives it, in upper case
    std::array<char16_t, 128> upperHalf;  // bytes 128..255
};

extern const std::array<CodePageTable, 15> DxfCodePages;

}  // namespace zk
