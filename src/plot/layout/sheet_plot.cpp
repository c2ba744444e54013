/*
 * Records the current sheet's details one after another into a single plot. Each detail is plotted
 * through the drawing's own live state: its pens, view and layers are loaded into the drawing, and
 * PlotByPens then records what that state shows. The state is saved before the first detail and
 * put back by scope guards on each way out, so the loop may return early on an error or a break.
 */
#include "plot/layout/sheet_plot.h"

#include "base/scoped.h"
#include "base/text/strings.h"
#include "base/units/formats.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/layout/sheets.h"
#include "plot/pens/drawing_pens.h"
#include "plot/pens/pen_tables_by_scale.h"
#include "plot/plotting.h"
#include "plot/record/plot_by_pens.h"
#include "plot/setup/print_setup.h"

namespace zk {
namespace {

// The detail's own table, else its scale's, else the drawing's.
Result<NamedPenTable> PensOfDetail(Drawing& drawing, const SavedViewRec& detail) {
    FilePath table = PenTableOfView(detail);
    if (table.empty()) table = PenTableOfScale(drawing, detail.scaleIndex);
    return InitPenTable(drawing, table);
}

}  // namespace

Result<bool> PlotSheet(Drawing& drawing, const PrintSetupType& setup, RecordedPlot& plot) {
    // Each detail shows its layers for the while, and the drawing gets its own back: no step, and nothing to save.
    const Unrecorded looking(drawing);
    const NoWorkWrites putBack(drawing.Store());
    TDrawingVars& vars = drawing.Vars();
    const SheetSize area = GetPrintableArea(setup);
    // Copies, taken before the loop, since each detail overwrites the live values.
    const CurrentViewVars view = vars.view;
    const LayerChoice layers = CurrentLayerChoice(drawing);
    const ColourPenMap pens = vars.session.pens;
    const bool colour = vars.plot.colour;
    const Override quiet(vars.layers.redrawOnSwitch, false);
    // Declared last, so it runs first on leaving: the layers are put back while redrawing on a
    // switch is still off and recording is still suspended.
    const Finally restore([&] {
        vars.view = view;
        ApplyLayerChoice(drawing, layers);
        vars.session.pens = pens;
        vars.plot.colour = colour;
    });

    for (const SavedViewRec& detail : SheetDetails(drawing, vars.plot.currentSheet)) {
        const Result<NamedPenTable> table = PensOfDetail(drawing, detail);
        // What the earlier details recorded stays in the plot when a later table fails.
        if (!table) return table.error();
        LoadPenAssignments(drawing, table->table);
        ApplySavedView(detail, WithPlotScale::No);
        ViewRestoreLayers(detail);

        const Point size = SheetWindowSize(drawing, detail.scaleIndex);
        const Point corner{detail.originX, detail.originY};
        // Built after ViewRestoreLayers, while the detail's layers are the ones in force.
        const PlotByPensArgs args{.search = AllLayersOn(drawing),
                                  .paper = {{}, {area.width, area.length}},
                                  .window = {corner, corner + size},
                                  .centre = DetailRotationCentre(detail),
                                  .angle = DetailAngle(detail).value_or(0),
                                  .scaleIndex = detail.scaleIndex,
                                  .checkPlotFactor = setup.CheckPlotFactor()};
        // Marks where this detail's commands begin. If the first detail records 120 commands, they
        // get index 0, and the second starts at 120 with index 1. The commands are tagged before
        // the break is reported, so those of a half-plotted detail carry their index too.
        const std::size_t before = plot.commands.size();
        const bool complete = PlotByPens(args, table->table, plot);
        const int index = static_cast<int>(plot.details.size());
        plot.details.emplace_back(Trim(detail.name.view()));
        for (std::size_t i = before; i < plot.commands.size(); ++i) plot.commands[i].detail = index;
        if (!complete) return false;
    }
    return true;
}

}  // namespace zk
