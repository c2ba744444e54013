/*
 * Holds the texts for renaming and turning what a tool has found, and the error for a cursor with
 * no detail under it.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NewName{4907, "Type the new name:"};
inline constexpr Msg TurnDetailTo{20402, "Enter the angle of the detail on its sheet:"};
inline constexpr Msg NoDetailHere{20403, "There is no detail of the sheet under the cursor. Nothing was changed."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Rename{1304, "Rename", "Rename", "Give it another name"};

}  // namespace zk::lbl
