// Moving or copying a selection by dragging it into place.
#pragma once

#include "edit2d/messages.h"

namespace zk {

// The record of StateId::MoveDrag, which moves when it is started without one.
struct DragMoveArgs {
    bool copy = false;  // whatever the move command's switch says
    Msg purpose = msg::SelectToMove;
    Msg furtherPurpose = msg::SelectMoreToMove;  // once something is selected
};

inline constexpr DragMoveArgs DragCopy{true, msg::SelectToDragCopy, msg::SelectMoreToDragCopy};

}  // namespace zk
