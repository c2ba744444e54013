/*
 * Registers the plot menu, states and stamps, and a display hook that looks up the running batch
 * at each call, false without one.
 */
#include "plot/register.h"

#include "display/hooks.h"
#include "kernel/model/texts/plot_stamps.h"
#include "plot/batch/batch_run.h"
#include "plot/menu/states.h"

namespace zk {

void RegisterPlot() {
    RegisterPlotterMenu();
    RegisterFramePlacement();
    RegisterLayoutFrame();
    RegisterPlotStamps();
    TheDisplayHooks().batchPlotRunning = [] {
        const BatchRun* run = RunningBatch();
        return run && run->SkipScreenRedraws();
    };
}

}  // namespace zk
