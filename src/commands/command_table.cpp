/*
 * Gathers the rows of all topics into two tables, one for quick commands and one for tools, and
 * passes each question about a code to the table that IsTool picks. Both are built at their first
 * use and then kept.
 */
#include "commands/command_table.h"

#include "base/text/messages.h"
#include "commands/quick/quick_tables.h"
#include "commands/tools/tool_tables.h"

namespace zk {

const CodeTable& QuickCommands() {
    // Where two topics name the same code, the one listed earlier wins.
    static const CodeTable table{SwitchCodes(), LayerCodes(), ViewCodes(), QuestionCodes(), MenuPathCodes()};
    return table;
}

const CodeTable& ToolCommands() {
    static const CodeTable table{MenuTools(), ActionTools(), SettingTools()};
    return table;
}

Availability CheckCommand(CommandCode code) {
    return IsTool(code) ? ToolCommands().Check(code) : QuickCommands().Check(code);
}

std::vector<StateId> CommandStates(CommandCode code) {
    return IsTool(code) ? ToolCommands().Needs(code) : QuickCommands().Needs(code);
}

std::optional<StateId> CommandStart(CommandCode code) {
    return IsTool(code) ? ToolCommands().Starts(code) : QuickCommands().Starts(code);
}

std::string NotAvailableText(const Availability& availability) { return GetMsg(msg::NotAvailable) + availability.what; }

}  // namespace zk
