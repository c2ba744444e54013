/*
 * Calls the registration function of each dimensioning area, one after another, so that a single
 * call to RegisterDims makes them all known to the program. Nothing is returned or checked between
 * the calls. A new area needs both its header and its call here.
 */
#include "dims/register.h"

#include "dims/angular/angular_command.h"
#include "dims/arrows/arrows.h"
#include "dims/change/dim_change.h"
#include "dims/leader/dim_leader.h"
#include "dims/linear/linear_command.h"
#include "dims/measures/area.h"
#include "dims/measures/measures.h"
#include "dims/measures/take_off.h"
#include "dims/menu/dimension_menu.h"
#include "dims/position/position_states.h"
#include "dims/radial/radial_commands.h"
#include "dims/runs/runs.h"
#include "dims/settings/dim_settings.h"
#include "dims/styles/style_library.h"

namespace zk {

void RegisterDims() {
    RegisterDimensionMenu();
    RegisterLinearDimension();
    RegisterDimPositions();
    RegisterDimRuns();
    RegisterRadialDimensions();
    RegisterAngularDimension();
    RegisterArrows();
    RegisterDimChange();
    RegisterDimLeader();
    RegisterDimSettings();
    RegisterDimStyles();
    RegisterMeasures();
    RegisterArea();
    RegisterTakeOff();
}

}  // namespace zk
