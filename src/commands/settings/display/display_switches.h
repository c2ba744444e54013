// The switches that show or hide something in a drawing.
#pragma once

#include <span>

#include "base/message.h"
#include "engine/keys.h"
#include "kernel/records/entity.h"
#include "kernel/vars/display_vars.h"

namespace zk {

struct DisplaySwitch {
    bool DisplayVars::*setting;
    Key key;  // in the display menu
    Label label;
    Msg nowOn, nowOff;
    bool (*affects)(const TEntityRec&);
    bool DisplayVars::*needs = nullptr;  // the menu offers it only while this is on
};

std::span<const DisplaySwitch> DisplaySwitches();

// Redraws only the entities that the switch affects, and reports: ToggleDisplaySwitch(&DisplayVars::text).
void ToggleDisplaySwitch(bool DisplayVars::*setting);

}  // namespace zk
