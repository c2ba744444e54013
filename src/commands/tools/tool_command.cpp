/*
 * Carries out the tool command for a code, or returns when that gives no result.
 */
#include "commands/tools/tool_command.h"

#include "commands/command_table.h"

namespace zk {

Next ToolCommandState::Enter() { return ToolCommands().CarryOut(code_).value_or(Next::Return()); }

}  // namespace zk
