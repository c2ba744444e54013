// Reads an SVG picture (from a file, or one that another program put on the clipboard) into shapes: lines,
// rectangles, polylines, polygons and paths become polylines and curves; circles, ellipses and texts their own kinds.
#pragma once

#include <string_view>

#include "symbols/clipboard/picture_shapes.h"

namespace zk {

// Nothing when the bytes are no SVG document.
std::optional<Picture> ReadSvg(std::string_view bytes);

}  // namespace zk
