// Entities whose sizes are given on paper: texts, text objects, the arrowheads of polylines, and symbols where the
// preference locks them to the scale.
#pragma once

#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// Gives a plot-sized entity its sizes in the drawing for good. False when it has none to convert.
bool ApplyPlotScaleToEnt(Drawing& drawing, TEntityRec& ent, ScaleOf scale);

}  // namespace zk
