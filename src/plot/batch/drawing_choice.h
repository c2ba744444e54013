// What a drawing plots in a batch: its current view, its numbered 2D views, its saved views and its sheets, as the
// user ticked them and the drawing keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/batch/batch_commands.h"

namespace zk {

class Drawing;

struct batchstates {
    std::uint32_t bits = 0;            // bit 0 the current view, bit k + 1 the 2D view k, from 1
    std::vector<std::string> entries;  // "3DV-" and a saved view's name, or "Sheet-" and a sheet's

    bool operator==(const batchstates&) const = default;
};

// A drawing that keeps no choice plots its current sheet in layout mode, and its current view otherwise.
batchstates ReadDrawingBatchChoice(Drawing& drawing);
void WriteDrawingBatchChoice(Drawing& drawing, const batchstates& choice);

// The commands that take the drawing to each target in turn; a plot follows each.
BatchCommandList StoredPlotTargets(Drawing& drawing);

}  // namespace zk
