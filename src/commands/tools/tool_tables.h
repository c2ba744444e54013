// The tools by their codes, which menu and toolbar files use too.
#pragma once

#include "commands/code_table.h"

namespace zk {

// Those that start a command of the menus, those that do something of their own, and those that change a setting.
CodeTable::Rows MenuTools();
CodeTable::Rows ActionTools();
CodeTable::Rows SettingTools();

}  // namespace zk
