// The base of the commands that change the view.
#pragma once

#include "engine/command.h"
#include "engine/cursor/cursor.h"

namespace zk {

// They often interrupt another command, so the points that they ask for do not become its last point.
class ViewCommand : public Command {
    const Override<Point> lastPoint_{Cursor().lastPoint, Cursor().lastPoint};
    const Override<Point> previousPoint_{Cursor().previousPoint, Cursor().previousPoint};
    const Override<bool> pointGiven_{Cursor().pointGiven, Cursor().pointGiven};
};

}  // namespace zk
