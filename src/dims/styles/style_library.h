// The dimension style library: named styles of the dimension settings, kept together in one text file in which each
// style is a block of lines that begins with its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

inline constexpr std::size_t StyleNameLength = 8;
inline constexpr std::size_t StyleDescriptionLength = 80;
inline constexpr std::size_t MostLibraryStyles = 16;  // a library that holds more takes no further style
inline constexpr int StyleBlockLines = 40;

// Its lines as they are stored, the first being "*" and the name.
struct StyleBlock {
    std::vector<std::string> lines;

    // What the name line holds before its first ",", in capitals: the name by which the style is found.
    std::string Key() const;
};

FilePath DimStyleLibraryFile();

// The blocks in the order of the file. Lines before the first name belong to none.
std::vector<StyleBlock> ParseDimStyleLibrary(std::string_view text);
std::string StyleLibraryText(const std::vector<StyleBlock>& blocks);

// The names that the keys offer: the first characters after "*", at most MostLibraryStyles of them.
std::vector<std::string> StyleNames(const std::vector<StyleBlock>& blocks);

// Without regard to case.
const StyleBlock* FindStyle(const std::vector<StyleBlock>& blocks, std::string_view name);

// The settings that a style holds, under a name in capitals.
StyleBlock StyleOfSettings(const TDrawingVars& vars, std::string_view name, std::string_view description);
// Takes them and the style's description; a line that is missing or makes no sense leaves its setting alone.
void TakeStyle(TDrawingVars& vars, const StyleBlock& style);

// Nothing when the library is full.
std::optional<std::vector<StyleBlock>> WithStyle(std::vector<StyleBlock> blocks, StyleBlock style);
std::vector<StyleBlock> WithoutStyle(std::vector<StyleBlock> blocks, std::string_view name);

// Nothing when there is no library; an error when it cannot be read.
Result<std::optional<std::vector<StyleBlock>>> ReadStyleLibrary(const FilePath& file);
Result<> WriteStyleLibrary(const FilePath& file, const std::vector<StyleBlock>& blocks);

}  // namespace zk

namespace zk {

void RegisterDimStyles();

}  // namespace zk
