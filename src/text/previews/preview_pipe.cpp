/*
 * Sends what one callback draws to a canvas instead of the drawing's current output, using a pipe
 * whose view is rebuilt to show the given window.
 */
#include "text/previews/preview_pipe.h"

#include "display/output/canvas_output.h"
#include "display/screen.h"
#include "kernel/journal/journal.h"

namespace zk {

void PaintPreview(ImageCanvas& canvas, const Box& window, FunctionRef<void(DrawPipe&)> draw) {
    Drawing& drawing = CurrentDrawing();
    const DeviceRect area = canvas.Bounds();
    CanvasOutput output(canvas, DeviceMapping::Between(window, area), {.background = ScreenBackground()});
    // This guard and the next last until the function returns, so they cover the whole callback.
    const Unrecorded pause(drawing);
    const Redirection redirection(drawing, output);
    DrawPipe pipe = pipe_drawnotrack(drawing);
    View& view = pipe.view;
    view = View{};
    view.window = window;
    view.viewport = {.width = area.right, .height = area.top};
    // One scale, taken from the width, serves both directions, so the window needs the canvas's
    // proportions and a width above zero.
    view.scale = area.right / (window.max.x - window.min.x);
    view.pixelSize = 1 / view.scale;
    draw(pipe);
}

}  // namespace zk
