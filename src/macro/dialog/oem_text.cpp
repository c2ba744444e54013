/*
 * Converts text between code page 850 and the program's code page one character at a time, by way
 * of Unicode, so that a result has as many characters as its source.
 */
#include "macro/dialog/oem_text.h"

#include <array>
#include <stdexcept>

#include "base/text/code_page.h"
#include "fileio/dxf/named_code_pages.h"

namespace zk {
namespace {

// The upper half of code page 850, in Unicode: the table that DXF files name DOS850.
const std::array<char16_t, 128>& UpperHalf() {
    // The lookup runs once, on first use; when it throws, the static stays unset and the next call
    // tries again.
    static const std::array<char16_t, 128>& table = []() -> const std::array<char16_t, 128>& {
        for (const CodePageTable& page : DxfCodePages) {
            if (page.name == "DOS850") return page.upperHalf;
        }
        throw std::logic_error("code page 850 is missing");
    }();
    return table;
}

constexpr char Unknown = '?';

char32_t OemToUnicode(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 ? char32_t{byte} : char32_t{UpperHalf()[byte - 0x80]};
}

char UnicodeToOem(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    const std::array<char16_t, 128>& upper = UpperHalf();
    // The table runs from byte to Unicode, so this direction has to search it. A match at index 4
    // gives the byte 0x84.
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (upper[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return Unknown;
}

}  // namespace

std::string OemToProgram(std::string_view oem) {
    std::string text;
    text.reserve(oem.size());
    for (const char c : oem) {
        text += FromUnicode(OemToUnicode(c)).value_or(Unknown);
    }
    return text;
}

std::string ProgramToOem(std::string_view text) {
    std::string oem;
    oem.reserve(text.size());
    for (const char c : text) {
        oem += UnicodeToOem(ToUnicode(c));
    }
    return oem;
}

}  // namespace zk
