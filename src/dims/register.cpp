#include "dims/register.h"

#include "dims/angular/angular_command.h"
#include "dims/linear/linear_command.h"
#include "dims/menu/dimension_menu.h"
#include "dims/position/position_states.h"
#include "dims/radial/radial_commands.h"
#include "dims/runs/runs.h"

namespace zk {

void RegisterDims() {
    RegisterDimensionMenu();
    RegisterLinearDimension();
    RegisterDimPositions();
    RegisterDimRuns();
    RegisterRadialDimensions();
    RegisterAngularDimension();
}

}  // namespace zk
