// The text style library: named lettering kept together in one file of the support folder, ten lines to a style,
// beside the text styles that have a file each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/text_format.h"

namespace zk {

// A style as the library holds it: its name line, and the nine lines of its values as they were written.
struct LibraryStyle {
    std::string nameLine;            // "*" for a vector font or ">" for a TrueType font, then the name
    std::vector<std::string> lines;  // size, angle, weight, slant, aspect, spacing, font, on paper, scale factor

    std::string Name() const;  // up to a comma
    FontKind Kind() const { return nameLine.starts_with('>') ? FontKind::TrueType : FontKind::Shx; }
};

// What a style sets. A value that does not read is left out, and the setting keeps what it had.
struct LibraryLettering {
    std::optional<double> size, angle;
    std::optional<int> weight;
    std::optional<double> slant, aspect, spacing;
    std::optional<std::string> font;
    std::optional<bool> onPaper;
    std::optional<double> scaleFactor;  // of the drawing scale that was current when it was kept
};

inline constexpr std::size_t LibraryNameLength = 8;
inline constexpr std::size_t LibraryCapacity = 60;
// The names that the function keys can list.
inline constexpr std::size_t ListedStyles = 59;
inline constexpr std::size_t StylesOnAPage = 15;

std::vector<LibraryStyle> ParseTextStyleLibrary(std::string_view text);
std::string WriteTextStyleLibrary(const std::vector<LibraryStyle>& styles);

// The names as the keys show them, of the first styles in the file.
std::vector<std::string> LibraryStyleNames(const std::vector<LibraryStyle>& styles);
// The first of that name, in any case; from 0.
std::optional<std::size_t> FindStyle(const std::vector<LibraryStyle>& styles, std::string_view name);

LibraryLettering ReadStyleRecord(const LibraryStyle& style);
LibraryStyle MakeLibraryStyle(std::string_view name, FontKind kind, const LibraryLettering& lettering);

// A style of the same marker and name, in any case, gives way to the new one. The styles stay sorted by their name
// lines. Fails when the library is full.
[[nodiscard]] Result<std::vector<LibraryStyle>> AddLibraryStyle(std::vector<LibraryStyle> styles, LibraryStyle added);

// The size of a style kept on paper, at the drawing scale of now. A stored factor of 0 or less leaves it alone.
double RescaledLibrarySize(const LibraryLettering& lettering, double currentFactor);

FilePath StyleFileName();

}  // namespace zk
