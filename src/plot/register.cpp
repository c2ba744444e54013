#include "plot/register.h"

#include "plot/menu/states.h"

namespace zk {

void RegisterPlot() {
    RegisterPlotterMenu();
    RegisterFramePlacement();
}

}  // namespace zk
