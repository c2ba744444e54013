// The headers of symbol files and layer files. Both files are paged stores like a drawing, with another first page.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/files/file_path.h"
#include "kernel/model/header/file_version.h"
#include "kernel/records/layer.h"
#include "kernel/records/symbol.h"
#include "kernel/store/block.h"

namespace zk {

class TDrawingStore;

#pragma pack(push, 1)

struct SymbolFileHeader {
    HeaderText text{};
    std::array<std::byte, 32> unused{};
    ChainEnds entities;
    ChainEnds attributes;
    ChainEnds symbols;  // those that it uses
    std::int32_t entCount = 0;
    SymbolMode extState = SymbolMode::Normal;
    lgl_addr resources;  // a chain that holds the SymbolFileResources; may be nil
    Point minPnt;
    Point maxPnt;
    ChainEnds symbolLayers;
};

struct SymbolFileResources {
    ChainEnds lineTypes;
    lgl_addr auxAddr;
    ChainEnds hatches;
    ChainEnds materials;
    lgl_addr penStyles;
    lgl_addr styles;
};

struct LayerFileHeader {
    HeaderText text{};
    std::array<std::byte, 32> unused{};
    std::array<char, 16> name{};  // the first 8 characters
    std::int32_t colour = 0;
    std::int32_t angleDivisions = 0;
    std::uint32_t quickViews = 0;
    LayerLock lock = LayerLock::Unlocked;
    std::array<std::uint8_t, 3> gridSwitches{};  // snap, first grid, second grid
    std::uint8_t on = 1;
    std::array<std::byte, 4> gapBeforeGrid{};
    std::array<Point, 4> gridPoints{};  // as in LayerGrid
    Point minPnt;
    Point maxPnt;
    double gridAngle = 0;
    Point gridOrigin;
    ChainEnds entities;
    ChainEnds symbols;
    std::int32_t groupCounter = 0;
    std::array<std::byte, 4> gapBeforeAttributes{};
    ChainEnds attributes;
    ChainEnds lineTypes;
    ChainEnds hatches;
    std::uint16_t material = 0;
    std::array<std::byte, 22> gapBeforeMaterials{};
    ChainEnds materials;
    lgl_addr penStyles;
    lgl_addr styles;
};

#pragma pack(pop)

static_assert(FileHeaderOffset + offsetof(SymbolFileHeader, resources) == 184 && sizeof(SymbolFileHeader) == 192);
static_assert(offsetof(SymbolFileResources, penStyles) == BlockDataSize);
static_assert(FileHeaderOffset + offsetof(LayerFileHeader, gridPoints) == 168);
static_assert(FileHeaderOffset + offsetof(LayerFileHeader, attributes) == 384);
static_assert(FileHeaderOffset + offsetof(LayerFileHeader, styles) == 480);

// The numbers are the results that macros see.
enum class WriteOutcome {
    Written = 0,
    NotInDrawing = -1,
    CannotCreate = -3,
    CopyFailed = -4,
    Workspace = -99,
};

// Writes the line types and the styles of a file that has been filled, and returns where the styles are listed.
// Nothing when the store is full.
std::optional<lgl_addr> StoreFileTables(Drawing& file);

// Gives the store its header and replaces the named file by it. A failure is explained on the error line, and leaves
// the old file as it was.
WriteOutcome SaveWithHeader(TDrawingStore& store, std::span<const std::byte> header, const FilePath& name);

}  // namespace zk
