// The picture of an entry of the clipboard's history, for the preview window.
#pragma once

#include <string_view>

class QImage;

namespace zk {

// The clip file of that name, without folder and extension, in a square of `side` pixels. A null image when the name
// is not in the history or its file cannot be read.
QImage ShowClipPreview(std::string_view clipName, int side);

}  // namespace zk
