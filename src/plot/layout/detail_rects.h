// Where the details of the current sheet lie over the drawing, for clicks and for the hint under the resting mouse.
// They are found afresh from the details each time, so nothing is kept that a change to a detail could leave behind.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plot/layout/sheets.h"

namespace zk {

class Drawing;

// Each detail's window at its scale, in the drawing.
std::vector<DetailRect> DetailRects(Drawing& drawing);

struct DetailHint {
    lgl_addr detail;
    std::string text;  // "Kitchen" at 1:50, and the view that it follows
    std::array<Point, 4> corners;
};

// The detail under the point, grown by a margin; nothing outside layout mode.
std::optional<DetailHint> DetailHintAt(Drawing& drawing, Point at);

}  // namespace zk
