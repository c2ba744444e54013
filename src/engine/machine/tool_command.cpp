/*
 * Starts the tool state through Ask, handing it the command code.
 */
#include "engine/machine/tool_command.h"

#include "engine/command.h"
#include "engine/machine/state_id.h"

namespace zk {

Next callToolCommand(CommandCode code) { return Ask(StateId::ToolCommand, code); }

}  // namespace zk
