// What another program left on the desktop's clipboard, for a paste that is not of the program's own content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "symbols/clipboard/paste_formats.h"
#include "symbols/clipboard/picture_shapes.h"

namespace zk {

// The types of data on the desktop's clipboard, in its order.
std::vector<std::string> DesktopClipTypes();

// The metafile or the SVG picture on the desktop's clipboard, read into shapes. Nothing when it is not there or is
// no picture of that kind.
std::optional<Picture> DesktopPicture(PasteFormat format);

// Saves the raster picture on the desktop's clipboard where the user chooses, for a paste that places it as an image.
// Nothing when there is none, or the user cancels.
std::optional<FilePath> SaveClipboardBitmap();

}  // namespace zk
