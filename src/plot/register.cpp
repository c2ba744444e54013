#include "plot/register.h"

#include "display/hooks.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/records/events.h"
#include "plot/batch/batch_run.h"
#include "plot/layout/detail_rects.h"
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
    // An undo may have brought back, taken away or moved any detail.
    static const Subscription undone = Events().undoWalked.Listen(ForgetDetailRects);
}

}  // namespace zk
