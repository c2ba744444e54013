// Recording a window of the drawing on a sheet, pen by pen.
#pragma once

#include "geometry/box.h"
#include "kernel/model/search/mode.h"
#include "plot/pens/pen_table.h"
#include "plot/record/recorded_plot.h"

namespace zk {

struct PlotByPensArgs {
    TModeRec search;
    Box paper;   // where the window goes: drawing units at full size, from the corner of the printable area
    Box window;  // of the current view, once that has been turned
    Point centre;
    double angle = 0;
    int scaleIndex = 0;          // for what keeps its size on paper, or shows only at some scales
    double checkPlotFactor = 1;  // shrinks the plot towards the first corner of `paper`
};

// Adds to a plot whose sheet has been set. False when the user broke off.
[[nodiscard]] bool PlotByPens(const PlotByPensArgs& args, const PenTable& table, RecordedPlot& plot);

}  // namespace zk
