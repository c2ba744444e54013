/*
 * Turns the bytes of a shape font into a table from shape number to the offset of that shape's
 * bytes, and takes the font's metrics from shape 0. The header text decides the format, the format
 * decides which index layout is walked, and the font information is then looked up through the
 * finished table. The two index functions report no error: when they give up they leave the table
 * empty, and the parse then fails for want of shape 0.
 */
#include "kernel/model/fonts/shx_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "kernel/model/fonts/messages.h"

namespace zk {
namespace {

constexpr std::size_t ShortestHeader = 24;
constexpr std::size_t LongestHeader = 41;
constexpr char HeaderEnd = 26;
constexpr std::size_t EntrySize = 4;  // a shape's number and length
constexpr std::uint64_t LargestFile = 64 << 20;
constexpr int InformationShape = 0;

std::string_view HeaderOf(std::string_view bytes) {
    // The end byte is looked for from index 23 on. Found at index 24 it gives a header of 25
    // bytes; not found, npos loses to 40 in the minimum and the header is 41 bytes.
    return bytes.substr(0, std::min(bytes.find(HeaderEnd, ShortestHeader - 1), LongestHeader - 1) + 1);
}

std::optional<ShxFormat> FormatOf(std::string_view header) {
    const std::string text = LowerCase(header);
    const auto says = [&](std::string_view word) { return text.find(word) != std::string::npos; };
    if (says("bigfont")) return std::nullopt;
    // Tested before the plain "1.0", which this text also contains.
    if (says("unifont 1.0")) return ShxFormat::Unifont;
    if (says("1.0")) return ShxFormat::Shapes10;
    if (says("1.1")) return ShxFormat::Shapes11;
    return std::nullopt;
}

// Zero beyond the end.
int WordAt(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    // Low byte first: the bytes 4 and 1 give 4 + 256 * 1 = 260.
    return static_cast<std::uint8_t>(bytes[at]) + 256 * static_cast<std::uint8_t>(bytes[at + 1]);
}

// First number, last number, count; every shape's entry; every shape's bytes.
void IndexShapeFont(ShapeLibrary& library, std::size_t start) {
    const std::string_view bytes = library.bytes;
    const std::size_t index = start + 6;
    // With start at 25 and two shapes, the index runs from 31 to 39, where the first shape's bytes
    // begin.
    const std::size_t indexEnd = index + EntrySize * WordAt(bytes, start + 4);
    if (indexEnd > bytes.size()) return;

    std::size_t offset = indexEnd;
    for (std::size_t entry = index; entry < indexEnd; entry += EntrySize) {
        const int number = WordAt(bytes, entry);
        // Of a number that occurs twice the first shape counts, but the last font information.
        if (number == InformationShape || !library.offsets.contains(number)) library.offsets[number] = offset;
        // Entries give lengths, not positions, so the offset advances for a repeated number too.
        // It may pass the end of the file, which is not checked here.
        offset += WordAt(bytes, entry + 2);
    }
}

// Count; then each shape's entry with its bytes, the font information first.
void IndexUnifont(ShapeLibrary& library, std::size_t start) {
    const std::string_view bytes = library.bytes;
    std::size_t entry = start + 2;
    if (WordAt(bytes, entry) != InformationShape) return;

    library.wideNumbers = true;
    for (int left = WordAt(bytes, start); left > 0 && entry + EntrySize <= bytes.size(); --left) {
        library.offsets.try_emplace(WordAt(bytes, entry), entry + EntrySize);
        // The entry's own four bytes come on top of the length: a shape of length 10 at 27 puts
        // the next entry at 41.
        entry += EntrySize + WordAt(bytes, entry + 2);
    }
}

// The bytes above, below and modes, which follow the name.
std::optional<std::string_view> FontInformation(const ShapeLibrary& library) {
    constexpr std::size_t Size = 3;
    const auto found = library.offsets.find(InformationShape);
    if (found == library.offsets.end()) return std::nullopt;
    const std::string_view bytes = library.bytes;
    const std::size_t nameEnd = bytes.find('\0', found->second);
    // Also covers an offset past the end, where the search finds no zero byte.
    if (nameEnd == std::string_view::npos || nameEnd + Size >= bytes.size()) return std::nullopt;
    return bytes.substr(nameEnd + 1, Size);
}

}  // namespace

Result<TShxFontData> ParseShxFont(std::string bytes) {
    // The bytes move in first, because the header is a view into them.
    TShxFontData font{.shapes = {std::move(bytes)}};
    const std::string_view header = HeaderOf(font.shapes.bytes);
    const auto format = FormatOf(header);
    if (!format) return Error{GetMsg(msg::NotAVectorFont)};
    font.format = *format;

    if (font.format == ShxFormat::Unifont) {
        IndexUnifont(font.shapes, header.size());
    } else {
        IndexShapeFont(font.shapes, header.size());
    }

    const auto information = FontInformation(font.shapes);
    if (!information) return Error{GetMsg(msg::VectorFontDamaged)};
    font.above = static_cast<std::uint8_t>((*information)[0]);
    font.below = static_cast<std::uint8_t>((*information)[1]);
    // Signed, unlike the two before it: a byte of 255 becomes -1.
    font.modes = static_cast<std::int8_t>((*information)[2]);
    return font;
}

Result<TShxFontData> ReadShxFont(const FilePath& file) {
    // The size is checked before the whole file is read into memory. If it cannot be inspected,
    // ReadFile decides.
    if (const auto info = InspectFile(file); info && info->size > LargestFile)
        return Error{GetMsg(msg::NotAVectorFont)};
    auto bytes = ReadFile(file);
    if (!bytes) return bytes.error();
    return ParseShxFont(*std::move(bytes));
}

}  // namespace zk
