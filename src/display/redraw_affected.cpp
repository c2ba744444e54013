#include "display/redraw_affected.h"

#include "display/draw_entity.h"
#include "display/list/display_list.h"
#include "kernel/model/search/search.h"
#include "kernel/records/stamps.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// False when the user has interrupted it. Settings are no steps to undo, so neither is their picture.
bool DrawAffected(FunctionRef<bool(const TEntityRec&)> affects, DrawMode mode) {
    const TimeStampUpdate update;
    DrawPipe pipe = pipe_drawnotrack(CurrentDrawing());
    for (const TEntityRec& ent : Entities(CurrentDrawing(), Scan::LayersOn)) {
        if (BreakRequested() != Break::None) return false;
        if (affects(ent)) DrawEntRec(pipe, ent, mode);
    }
    return true;
}

}  // namespace

void ChangeAndRedraw(FunctionRef<bool(const TEntityRec&)> affects, FunctionRef<void()> change) {
    const bool erased = DrawAffected(affects, DrawMode::Erase);
    change();
    const bool drawn = DrawAffected(affects, DrawMode::Draw);
    // The next regeneration must not replay a mixture of old and new.
    if (!erased || !drawn) CurrentDrawing().Get<ZKDispList>().Clear();
}

}  // namespace zk
