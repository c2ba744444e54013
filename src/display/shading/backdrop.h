// The picture that shadings and the viewer draw behind the model while the drawing's shading options ask for it.
#pragma once

#include <optional>

#include "base/files/file_path.h"
#include "kernel/records/drawing.h"
#include "platform/canvas/image.h"

namespace zk {

// The file that the viewer settings name, in the bitmaps folder unless the name has a folder; none when it is missing.
std::optional<FilePath> BackdropFile(Drawing& drawing);
// The picture itself, read afresh; none while the options leave it out or it cannot be read.
std::optional<Image> BackdropPicture(Drawing& drawing);

}  // namespace zk
