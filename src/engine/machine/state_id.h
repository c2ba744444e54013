// The numbers of all states. They are the program's command vocabulary: menus, toolbars and macros name commands by
// them.
#pragma once

namespace zk {

enum class StateId : int {
    None = -100,
    Root = 0,
    GetChar = 2,
    GetPoint = 3,
    DrawLinesWalls = 11,
    ToolCommand = 3003,
    QuickCommand = 6000,
};

}  // namespace zk
