/*
 * Runs the code through the table of quick commands, falling back to Again when the command gives
 * no next step, and restores the interrupted prompt on resuming.
 */
#include "commands/quick/quick_command.h"

#include "commands/command_table.h"
#include "engine/input/global_keys.h"

namespace zk {

Next QuickCommandState::Enter() {
    if (GlobalEscapeLevel() == EscapeLevel::Guarded) GlobalEscapeLevel() = EscapeLevel::Blocked;
    return QuickCommands().CarryOut(code_).value_or(Next::Again());
}

Next QuickCommandState::Resume() {
    interrupted_.Restore();
    return Next::Return();
}

}  // namespace zk
