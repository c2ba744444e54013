#include "display/draw_layer.h"

#include "base/scoped.h"
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/stamps.h"

namespace zk {

void DrawLayerEntities(lgl_addr layer, DrawMode mode) {
    const TimeStampUpdate update;
    // What a layer's picture leaves as it goes is weighed by the layer code, not counted with what edits leave.
    const Override hiding(DisplayListOf(CurrentDrawing()).hidingLayer, mode == DrawMode::Erase);
    TModeRec search = mode_init();
    mode_1lyr(search, layer);
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    DrawModeEntities(pipe, search, mode);
}

}  // namespace zk
