// Drawing into a picture of its own, through a plain pipe of the current drawing whose view only lends its colours.
#pragma once

#include "base/function_ref.h"
#include "geometry/box.h"
#include "kernel/model/pipe/pipe.h"
#include "platform/canvas/image_canvas.h"

namespace zk {

// The window fills the picture, and is looked at in plan.
void PaintPreview(ImageCanvas& canvas, const Box& window, FunctionRef<void(DrawPipe&)> draw);

}  // namespace zk
