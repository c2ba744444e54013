/*
 * Looks up a number in one table joined from two groups: codes that start a state or a tool, and
 * macro codes that set a flag and ask nothing. CarryOutQuickCode is the way in, and its result
 * says where to go next, if anywhere.
 */
#include "commands/quick/quick_codes.h"

#include "commands/code_table.h"
#include "engine/command.h"
#include "engine/command_flags.h"
#include "engine/input/key_buffer.h"
#include "engine/input/tool_code.h"
#include "engine/machine/machine.h"

namespace zk {
namespace {

constexpr int FirstObjectState = 4000;

Next RunTool(int code) { return Ask(StateId::ToolCommand, ToolCode{code}); }

CodeTable::Rows ToolCodes() {
    return {
        {FirstObjectState, 4100, [](int n) { return Next::Start(StateId{FirstObjectState + n}); }},
        {CodeOf(Key::PostedCommand), 6299, [](int) { return RunTool(CurrentMachine().Input().postedCommand); }},
        {8000, 12000, RunTool},
    };
}

CodeTable::Rows MacroCodes() {
    return {
        {1, [] { KeyMacro().promptKeysFromBuffer = true; }},
        {2, [] { KeyMacro().promptKeysFromBuffer = false; }},
        {200, [] { Flags().messagesOff = true; }},
        {201, [] { Flags().messagesOff = false; }},
    };
}

}  // namespace

std::optional<Next> CarryOutQuickCode(int code) {
    // Built at the first call and kept for later ones, so the rows must not depend on the drawing
    // or input of that moment; their actions read such things when they run.
    static const CodeTable table{ToolCodes(), MacroCodes()};
    return table.CarryOut(code);
}

}  // namespace zk
