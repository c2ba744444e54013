// Rows of short lines, the drawing that the editing benchmarks work on.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "display/regenerate.h"
#include "display/screen.h"
#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::bench {

// Lines of one pitch in length and rise, `pitch` pixels apart, 250 to a row, in a view of 1920 by 1080 at zoom 1.
inline void FillWithShortLines(Drawing& drawing, std::int64_t count, double pitch) {
    constexpr int LinesPerRow = 250;
    CurrentViewVars& view = drawing.Vars().view;
    view.originX = view.originY = 0;
    view.scaleIndex = 0;
    view.zoom = 1;
    ScreenOf(drawing).Resize(1920, 1080);
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, LinesPerRow);
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{column * pitch, row * pitch}, {(column + 1) * pitch, row * pitch + 1}};
        ent_add(line);
    }
    RedrawAll(drawing);
}

}  // namespace zk::bench
