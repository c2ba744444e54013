/*
 * Draws or erases the entities of one layer by a search limited to it, run through a new pipe on
 * the current drawing.
 */
#include "display/draw_layer.h"

#include "display/regenerate.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/stamps.h"

namespace zk {

void DrawLayerEntities(lgl_addr layer, DrawMode mode) {
    const TimeStampUpdate update;
    TModeRec search = mode_init();
    mode_1lyr(search, layer);
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    DrawModeEntities(pipe, search, mode);
}

}  // namespace zk
