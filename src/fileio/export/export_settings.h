// What the user chose for an export to DXF.
#pragma once

#include <optional>

#include "base/files/file_path.h"
#include "base/units/formats.h"
#include "fileio/dxf/writer.h"

namespace zk {

// The switches of the export dialog.
struct DxfExportOptions {
    bool useColorTable = true;       // colours go to the nearest index colour; otherwise they keep their numbers
    bool explode3D = false;          // 3D entities go out as single faces, not as meshes
    bool noCustomLines = false;      // every entity is continuous
    bool xrefExport = false;         // each referenced drawing is written as a file of its own
    bool mergeSymbolLayers = false;  // no layers for those inside symbols: block contents go on layer "0"
    bool bindXrefs = false;          // references are bound into the drawing as blocks
    bool selfXrefsOnly = false;      // of those, only references to the drawing's own file

    bool operator==(const DxfExportOptions&) const = default;
};

// The first and the second choice of the reference group never both hold.
DxfExportOptions SetExportOptions(bool useColorTable, bool explode3D, bool noCustomLines, bool xrefExport,
                                  bool mergeSymbolLayers, bool bindXrefs, bool selfXrefsOnly);

enum class LayerScope { On = 1, All = 2 };

// The release as the file-type list numbers it; 0 exports what the screen shows.
inline constexpr int DisplayedVersionCode = 0;
DxfVersion DxfVersionOfCode(int versionCode);  // 12, 13; anything else is 14

struct DxfExportRequest {
    FilePath file;
    int versionCode = 14;
    LayerScope scope = LayerScope::All;
    DxfExportOptions options;
    std::optional<UnitSystem> units;  // for the while of the export; none keeps the drawing's
};

}  // namespace zk
