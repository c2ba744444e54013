// Keeps the screen in step with a change to an entity.
#pragma once

#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/hooks.h"

namespace zk {

inline void EraseFromScreen(const TEntityRec& ent, Redraw redraw) {
    if (redraw == Redraw::Yes && Hooks().drawEntity) Hooks().drawEntity(ent, static_cast<int>(DrawMode::Erase), true);
}

inline void DrawOnScreen(const TEntityRec& ent, Redraw redraw) {
    if (redraw == Redraw::Yes && Hooks().drawEntity) Hooks().drawEntity(ent, static_cast<int>(DrawMode::Draw), true);
}

}  // namespace zk
