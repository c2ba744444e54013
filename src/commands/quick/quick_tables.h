// The quick commands by their codes, which keys, menus and toolbars send.
#pragma once

#include "commands/code_table.h"

namespace zk {

CodeTable::Rows SwitchCodes();
CodeTable::Rows LayerCodes();
CodeTable::Rows ViewCodes();
CodeTable::Rows QuestionCodes();  // those that ask something, or start a command
CodeTable::Rows MenuPathCodes();  // those that go to a command by way of the menus

}  // namespace zk
