/*
 * Turns the library's text into style records and back, and works on lists of them in memory; it
 * reads and writes no file itself. A record is a marked name line followed by nine value lines,
 * kept as raw strings until ReadStyleRecord turns them into optional settings. MakeLibraryStyle
 * goes the other way, and AddLibraryStyle merges its result into a list that WriteTextStyleLibrary
 * can write out. The order of the value lines is the one rule that reading and making a record
 * share.
 */
#include "text/styles/style_library.h"

#include <algorithm>
#include <cstdio>

#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "text/styles/messages.h"

namespace zk {
namespace {

constexpr std::size_t ValueLines = 9;
constexpr std::size_t LongestNameLine = 1 + LibraryNameLength;
constexpr std::size_t LongestFontName = 80;

// Indexes LibraryStyle::lines, so the order here must match the list in MakeLibraryStyle, and the
// count must equal ValueLines.
enum Line { Size, Angle, Weight, Slant, Aspect, Spacing, Font, OnPaper, ScaleFactor };

bool StartsStyle(std::string_view line) { return line.starts_with('*') || line.starts_with('>'); }

// Fifteen significant digits keep a typed decimal as it was: 0.2618 is written as 0.2618, where
// seventeen digits would give 0.26179999999999998.
std::string RealText(double value) {
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%.15g", value);
    return {text, static_cast<std::size_t>(std::max(length, 0))};
}

// A record cut short at the end of the file has fewer than nine lines; a line it lacks counts as a
// value that was not given.
std::optional<double> RealOf(const LibraryStyle& style, Line line) {
    if (line >= static_cast<int>(style.lines.size())) return std::nullopt;
    return ParseReal(Trim(style.lines[line]));
}

std::optional<int> IntegerOf(const LibraryStyle& style, Line line) {
    if (line >= static_cast<int>(style.lines.size())) return std::nullopt;
    return ParseInt(Trim(style.lines[line]));
}

}  // namespace

std::string LibraryStyle::Name() const {
    // Needs at least the marker: substr(1) throws on an empty name line.
    std::string_view name = std::string_view(nameLine).substr(1);
    return std::string(name.substr(0, name.find(',')));
}

std::vector<LibraryStyle> ParseTextStyleLibrary(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<LibraryStyle> styles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!StartsStyle(lines[i])) continue;
        LibraryStyle style{std::string(lines[i].substr(0, LongestNameLine)), {}};
        for (std::size_t j = 1; j <= ValueLines && i + j < lines.size(); ++j) style.lines.emplace_back(lines[i + j]);
        i += style.lines.size();
        styles.push_back(std::move(style));
    }
    return styles;
}

std::string WriteTextStyleLibrary(const std::vector<LibraryStyle>& styles) {
    std::string text;
    for (const LibraryStyle& style : styles) {
        text += style.nameLine + "\r\n";
        for (std::size_t i = 0; i < ValueLines; ++i) {
            // Short records are filled up with empty lines, so that the next marker stays ten
            // lines after this one.
            text += (i < style.lines.size() ? style.lines[i] : std::string()) + "\r\n";
        }
    }
    return text;
}

std::vector<std::string> LibraryStyleNames(const std::vector<LibraryStyle>& styles) {
    std::vector<std::string> names;
    for (const LibraryStyle& style : styles) {
        if (names.size() >= ListedStyles) break;
        std::string padded = style.nameLine;
        // Padding to nine characters makes substr valid even for a bare marker, and the blanks are
        // trimmed off again.
        padded.resize(LongestNameLine, ' ');
        names.emplace_back(TrimRight(std::string_view(padded).substr(1, LibraryNameLength)));
    }
    return names;
}

std::optional<std::size_t> FindStyle(const std::vector<LibraryStyle>& styles, std::string_view name) {
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (EqualNoCase(styles[i].Name(), name)) return i;
    }
    return std::nullopt;
}

LibraryLettering ReadStyleRecord(const LibraryStyle& style) {
    LibraryLettering lettering{.size = RealOf(style, Size),
                               .angle = RealOf(style, Angle),
                               .weight = IntegerOf(style, Weight),
                               .slant = RealOf(style, Slant),
                               .aspect = RealOf(style, Aspect),
                               .spacing = RealOf(style, Spacing),
                               .scaleFactor = RealOf(style, ScaleFactor)};
    // An empty font line gives an empty name, not a missing one; only a record without that line
    // leaves the font unset.
    if (Font < static_cast<int>(style.lines.size())) lettering.font = style.lines[Font].substr(0, LongestFontName);
    if (const auto onPaper = IntegerOf(style, OnPaper)) lettering.onPaper = *onPaper != 0;
    return lettering;
}

LibraryStyle MakeLibraryStyle(std::string_view name, FontKind kind, const LibraryLettering& lettering) {
    const char marker = kind == FontKind::TrueType ? '>' : '*';
    LibraryStyle style{(marker + std::string(name)).substr(0, LongestNameLine), {}};
    const auto real = [](std::optional<double> value) { return RealText(value.value_or(0)); };
    // Missing values are written as neutral ones: 0 for size, angle and slant, 1 for weight,
    // aspect, spacing and scale factor.
    style.lines = {real(lettering.size),
                   real(lettering.angle),
                   cvintst(lettering.weight.value_or(1)),
                   real(lettering.slant),
                   RealText(lettering.aspect.value_or(1)),
                   RealText(lettering.spacing.value_or(1)),
                   lettering.font.value_or(std::string()).substr(0, LongestFontName),
                   lettering.onPaper.value_or(false) ? "1" : "0",
                   RealText(lettering.scaleFactor.value_or(1))};
    return style;
}

Result<std::vector<LibraryStyle>> AddLibraryStyle(std::vector<LibraryStyle> styles, LibraryStyle added) {
    const auto same = [&added](const LibraryStyle& style) {
        return style.nameLine.front() == added.nameLine.front() && EqualNoCase(style.Name(), added.Name());
    };
    // Removing the old style before the capacity test lets a full library still replace one: 60
    // become 59, then 60 again.
    std::erase_if(styles, same);
    if (styles.size() >= LibraryCapacity) return Error{GetMsg(msg::StyleLibraryFull)};
    styles.push_back(std::move(added));
    // The marker is part of the key, and '*' sorts before '>', so vector styles come first.
    std::ranges::stable_sort(styles, {}, &LibraryStyle::nameLine);
    return styles;
}

double RescaledLibrarySize(const LibraryLettering& lettering, double currentFactor) {
    const double size = lettering.size.value_or(0);
    // Tested before the division below. A size of 192 kept at factor 768 becomes 96 when the
    // current factor is 384.
    if (!lettering.onPaper.value_or(false) || !lettering.scaleFactor || *lettering.scaleFactor <= 0) return size;
    return size * currentFactor / *lettering.scaleFactor;
}

FilePath StyleFileName() { return GetPathDir(PathEntry::Support) / GetMsg(msg::StyleLibraryName); }

}  // namespace zk
