#include "commands/tools/tool_command.h"

#include "commands/tools/tool_tables.h"

namespace zk {

Next ToolCommandState::Enter() {
    static const CodeTable table{MenuTools(), ActionTools(), SettingTools()};
    return table.CarryOut(static_cast<int>(code_)).value_or(Next::Return());
}

}  // namespace zk
