// The states of plotting, and the records through which the plotter menu starts them.
#pragma once

#include <optional>

#include "geometry/point.h"
#include "kernel/records/address.h"
#include "plot/layout/sheets.h"

namespace zk {

// The record of StateId::FramePlacement.
struct FramePlacementArgs {
    double callerZoom = 0;    // of the view that the state started in
    bool frameShown = false;  // the drawing is drawn as it is, and needs no regeneration
    bool changed = false;     // the answer: the view or the sheet size changed
};

// The record of StateId::PlotScale.
struct PlotScaleArgs {
    bool changed = false;  // the answer: another scale was chosen
};

// The record of StateId::LayoutFrame: the sheet's frame at the scale of a detail, placed over the drawing.
struct LayoutFrameArgs {
    lgl_addr detail;              // nil while a new detail's place is asked for
    std::optional<Point> origin;  // the answer: the lower left corner of the window that the sheet covers
    int scaleIndex = 0;           // the answer: the detail's scale
    DetailAnchor anchor;          // the answer: what of the frame the cursor held
};

void RegisterFramePlacement();
void RegisterLayoutFrame();
void RegisterPlotterMenu();

}  // namespace zk
