// The picture of a style's sample: its faces shaded as a lamp at the eye lights them, on a square.
#pragma once

#include <vector>

#include "arch/openings/style_preview.h"

class QPixmap;

namespace zk {

// `size` pixels on each side, with the sample fitted into it.
QPixmap ShadedPreview(const std::vector<PreviewFace>& faces, int size);

}  // namespace zk
