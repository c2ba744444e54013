// A symbol file as a picture: in plan, or turned so that its three axes show equally.
#pragma once

#include <QImage>

#include "base/files/file_path.h"
#include "geometry/box.h"

namespace zk {

enum class PreviewView : bool { Plan, Isometric };

// A square of `side` pixels; a null image when the file cannot be read or the symbol has no extent.
QImage SymbolPreviewImage(const FilePath& file, int side, PreviewView view);

// The extents made as wide as they are high, about their middle. Nothing when neither way is as much as a unit.
std::optional<Box> FitPreviewBox(Box extents);

}  // namespace zk
