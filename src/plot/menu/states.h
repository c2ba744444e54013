// The states of plotting, and the records through which the plotter menu starts them.
#pragma once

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

void RegisterFramePlacement();
void RegisterPlotterMenu();

}  // namespace zk
