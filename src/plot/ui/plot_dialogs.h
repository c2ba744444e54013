// The dialogs of plotting. Each edits a model that works without it.
#pragma once

#include <optional>

#include "kernel/records/address.h"
#include "plot/batch/batch_commands.h"
#include "plot/pens/pen_tables_by_scale.h"

namespace zk {

class Drawing;
struct PrintJob;
struct BatchOptions;

// The printer, paper, feed, check plot and copies of the drawing. True after OK, when the drawing remembers them.
bool RunPrintSetupDialog(Drawing& drawing);

// The pens of the drawing's pen table, and which colour plots with which pen. OK saves the table, under another name
// if the user chose one, and makes it the drawing's.
bool RunPenTableDialog(Drawing& drawing);

// The pen table of each plot scale, or of the view given, or of every detail of that projection. OK stores them as one
// step. True after OK.
bool RunPenTableScalesDialog(Drawing& drawing, ScaleMode mode, ProjectionKind viewKind = ProjectionKind::Plan,
                             lgl_addr view = {});

// The sheet as it will come out. Plot sends it on as DeliverJob does, Save As writes a PDF or an SVG picture, Copy puts
// a picture of it on the clipboard.
void RunPrintPreview(Drawing& drawing, const PrintJob& job);

// What a batch plots: with a drawing, its views and sheets, which it remembers; without one, drawing files. The
// commands of the run after Plot, and nothing after OK or Cancel.
std::optional<BatchCommandList> RunBatchPlotSetup(Drawing* drawing);
// Runs the commands in a window of their own, which the user closes once they are done.
void RunBatchPlotWindow(BatchCommandList commands, BatchOptions options);
// File > Batch Plot: the set-up for the current drawing, or for drawing files when none is open, and then the run.
void RunBatchPlot();

}  // namespace zk
