/*
 * Writes a palette as text or as a compact blob and reads both back. Each reader fills entries
 * from the front, stops where its input gives out, and ends with FillPaletteDefaults. The text
 * starts at entry 0, the blob at entry 1 with its colours ahead of its names.
 */
#include "kernel/model/colors/palette_format.h"

#include <fmt/format.h>

#include <charconv>

#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {
namespace {

constexpr std::size_t BytesPerColour = 3;

// Takes one number off the front and leaves the rest, so three calls in a row read red, green and
// blue. 256 is out of range for from_chars and gives nullopt.
std::optional<std::uint8_t> TakeChannel(std::string_view& line) {
    line = TrimLeft(line);
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(line.begin(), line.end(), value);
    if (error != std::errc{}) return std::nullopt;
    line = {end, line.end()};
    return value;
}

}  // namespace

std::string PaletteFileText(const Palette& palette) {
    std::string text;
    for (int index = 0; index < PaletteSize; ++index) {
        const auto [red, green, blue] = palette.OwnColour(index);
        text += fmt::format("{:3} {:3} {:3} {}\r\n", red, green, blue, palette[index].name);
    }
    return text;
}

void ReadPaletteFileText(std::string_view text, Palette& palette) {
    // A last line without a line end may be cut short, so it is dropped. With no line end at all,
    // npos + 1 wraps to 0 and nothing is read.
    const std::string_view wholeLines = text.substr(0, text.find_last_of("\r\n") + 1);
    int index = 0;
    for (std::string_view line : SplitLines(wholeLines)) {
        const auto red = TakeChannel(line);
        const auto green = TakeChannel(line);
        const auto blue = TakeChannel(line);
        if (!red || !green || !blue) break;
        palette.SetPaletteColor(index, {*red, *green, *blue});
        palette.SetPaletteColorName(index, Trim(line));
        if (++index == PaletteSize) break;
    }
    palette.FillPaletteDefaults();
}

std::string PaletteBlob(const Palette& palette) {
    std::string colours;
    std::string names;
    for (int index = 1; index < PaletteSize; ++index) {
        const auto [red, green, blue] = palette.OwnColour(index);
        for (const std::uint8_t channel : {red, green, blue}) colours += static_cast<char>(channel);
        // A default name leaves only its zero byte, which keeps later names in step with their
        // entries.
        if (!EqualNoCase(palette[index].name, DefaultColorName(index))) names += Trim(palette[index].name);
        names += '\0';
    }
    return colours + names;
}

void ReadPaletteBlob(std::string_view blob, Palette& palette) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(blob[at]); };
    for (int index = 1; index < PaletteSize && !blob.empty(); ++index) {
        // Of 7 bytes, 6 set entries 1 and 2 and the last is dropped.
        if (blob.size() >= BytesPerColour) palette.SetPaletteColor(index, {byte(0), byte(1), byte(2)});
        blob.remove_prefix(std::min(BytesPerColour, blob.size()));
    }
    for (int index = 1; index < PaletteSize && !blob.empty(); ++index) {
        const std::string_view name = blob.substr(0, blob.find('\0'));
        palette.SetPaletteColorName(index, name);
        // A last name may lack its zero byte, and then size + 1 would be too much to remove.
        blob.remove_prefix(std::min(name.size() + 1, blob.size()));
    }
    palette.FillPaletteDefaults();
}

}  // namespace zk
