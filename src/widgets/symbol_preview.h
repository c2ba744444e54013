// A symbol file as a picture: in plan, or turned so that its three axes show equally.
#pragma once

#include <QImage>

#include "base/files/file_path.h"
#include "geometry/box.h"
#include "kernel/records/symbol.h"

namespace zk {

class Drawing;

enum class PreviewView : bool { Plan, Isometric };

// A symbol of a drawing, in a square of `side` pixels; a null image when it has no extent.
QImage DrawSymbolPreview(Drawing& drawing, const TSymbolRec& symbol, int side, PreviewView view);
// The same for a symbol file. One that cannot be read is named on the error line.
QImage DrawSymbolFilePreview(const FilePath& file, int side, PreviewView view);

// The extents made as wide as they are high, about their middle. Nothing when neither way is as much as a unit.
std::optional<Box> FitPreviewBox(Box extents);

}  // namespace zk
