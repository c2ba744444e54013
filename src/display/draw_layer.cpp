#include "display/draw_layer.h"

#include "display/regenerate.h"
#include "kernel/objects/stamps.h"
#include "kernel/pipe/pipe.h"
#include "kernel/search/mode.h"

namespace zk {

void DrawLayerEntities(lgl_addr layer, DrawMode mode) {
    const TimeStampUpdate update;
    TModeRec search = mode_init();
    mode_1lyr(search, layer);
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    DrawModeEntities(pipe, search, mode);
}

}  // namespace zk
