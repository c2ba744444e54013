#include "plot/register.h"

#include "kernel/model/texts/plot_stamps.h"
#include "plot/menu/states.h"

namespace zk {

void RegisterPlot() {
    RegisterPlotterMenu();
    RegisterFramePlacement();
    RegisterLayoutFrame();
    RegisterPlotStamps();
}

}  // namespace zk
