/*
 * Ties state ids to the classes that run them, so that other code can start a state by its id; the
 * settings states are registered through a function of their own.
 */
#include "commands/register.h"

#include "commands/quick/quick_command.h"
#include "commands/quick/reference_point.h"
#include "commands/root/root_menu.h"
#include "commands/settings/states.h"
#include "commands/tools/tool_command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"

namespace zk {

void RegisterCommands() {
    RegisterState<RootMenuState>(StateId::Root);
    RegisterState<ToolCommandState, CommandCode>(StateId::ToolCommand);
    // The second type is what the state's constructor takes.
    RegisterState<QuickCommandState, QuickCommandArgs>(StateId::QuickCommand);
    RegisterSettingsStates();
    RegisterState<ReferencePointState>(StateId::ReferencePoint);
}

}  // namespace zk
