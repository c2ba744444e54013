#include "commands/quick/quick_command.h"

#include "commands/quick/quick_codes.h"

namespace zk {

Next QuickCommandState::Enter() { return CarryOutQuickCode(code_).value_or(Next::Again()); }

Next QuickCommandState::Resume() {
    interrupted_.Restore();
    return Next::Return();
}

}  // namespace zk
