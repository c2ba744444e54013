#include "commands/quick/quick_command.h"

#include "commands/quick/quick_tables.h"
#include "engine/input/global_keys.h"

namespace zk {

Next QuickCommandState::Enter() {
    static const CodeTable table{SwitchCodes(), LayerCodes(), ViewCodes(), QuestionCodes(), MenuPathCodes()};
    if (GlobalEscapeLevel() == EscapeLevel::Guarded) GlobalEscapeLevel() = EscapeLevel::Blocked;
    return table.CarryOut(code_).value_or(Next::Again());
}

Next QuickCommandState::Resume() {
    interrupted_.Restore();
    return Next::Return();
}

}  // namespace zk
