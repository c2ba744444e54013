// The picture of a short text in one of the screen's cells, and the colour behind it, as the desktop shows them.
#pragma once

#include <string_view>

#include "platform/canvas/image.h"

namespace zk {

// The text from the cell's left edge, centred in its height, in the desktop's small font without smoothing.
Image ScreenCellPicture(std::string_view text, Rgb ink, Rgb paper, int width, int height);

// The colour of the desktop's buttons, which the cells take as their ground.
Rgb ScreenCellBackground();

}  // namespace zk
