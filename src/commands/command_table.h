// Every command code that menus, toolbars, key files and keys may send, and whether it can be carried out now.
#pragma once

#include "commands/code_table.h"

namespace zk {

// The codes that the quick command state carries out over the command in progress, and the tools.
const CodeTable& QuickCommands();
const CodeTable& ToolCommands();

// Whether the program can carry the code out now: its states are registered, or it acts by itself. An item, button or
// key of a code that is not available is disabled, and says so in the same words as when it is pressed.
Availability CheckCommand(CommandCode code);
std::string NotAvailableText(const Availability& availability);

// The states that a code needs; none for a code that acts by itself.
std::vector<StateId> CommandStates(CommandCode code);
// The state that the code always starts. An action that needs states may start one of them or not.
std::optional<StateId> CommandStart(CommandCode code);

}  // namespace zk
