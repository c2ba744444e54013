// The drawing's settings after the pages of a layer file: its variables, its own attributes and its palette, so that
// a layer read into another drawing can bring them along.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/attribute.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/vars_storage.h"

namespace zk {

// Each of the 256 entries: red, green, blue, a spare byte, the name in 84 bytes, and the colour as it is drawn.
inline constexpr std::size_t PaletteImageSize = 23552;
using PaletteImage = std::array<std::byte, PaletteImageSize>;

struct SettingsBlock {
    VarsImage vars;
    std::vector<TAttribRec> attributes;  // in no drawing, without links
    PaletteImage palette{};
};

SettingsBlock CurrentSettings(Drawing& drawing);

// The block as it follows a file of that many bytes.
std::vector<std::byte> PackSettingsBlock(const SettingsBlock& block, std::uint64_t offset);

// Where a whole block begins: at a page boundary, with its own offset first and its lengths reaching the end of the
// file. Nothing when the file has none, or only a part of one.
std::optional<std::size_t> FindSettingsBlock(std::span<const std::byte> file);
std::optional<SettingsBlock> ReadSettingsBlock(std::span<const std::byte> file, std::size_t offset);

// The same fields at the end of an older layer set, whose lengths may be shorter than ours: what they leave out is
// taken from `base`. Nothing when a length is longer, or the file ends too soon.
std::optional<SettingsBlock> ReadSettingsTrailer(std::span<const std::byte> file, std::size_t offset,
                                                 const SettingsBlock& base);

// The settings replace the drawing's, and each attribute all of the drawing's of its name. Addresses and what they
// count stay as they are.
void ApplySettingsBlock(Drawing& drawing, const SettingsBlock& block);

// Appends the block to a file; a failure leaves the file as it was.
Result<> SaveDrawingSettingsBlock(Drawing& drawing, const FilePath& name);

// Applies the block that follows the pages of the file, if it has one whole. False when it has none.
bool LoadDrawingSettingsBlock(Drawing& drawing, const FilePath& name);

}  // namespace zk
