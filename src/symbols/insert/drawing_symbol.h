// A drawing file placed as a symbol, as Insert > Symbol places a symbol file.
#pragma once

#include <optional>

#include "base/files/file_path.h"
#include "kernel/records/symbol.h"

namespace zk {

class Drawing;

// A file that is there and is no symbol file: one of our drawings, or a DWG or DXF file that the translator reads.
bool IsDrawingForSymbol(const FilePath& file);

// What the drawing shows on its layers that are on becomes a symbol of the host, named after the file, with its base
// point at the drawing's origin. Nothing, with the reason on the error line, when the file cannot be read or shows
// nothing.
std::optional<TSymbolRec> SymbolOfDrawing(Drawing& host, const FilePath& file);

}  // namespace zk
