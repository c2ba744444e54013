// Plotting a sheet: each of its details at its own scale, place, turn, layers and pen table, onto the same page.
#pragma once

#include "base/result.h"

namespace zk {

class Drawing;
class RecordedPlot;
struct PrintSetupType;

// The drawing's current sheet. False when the user broke off; the view, its layers and the drawing's pens are as they
// were whichever way it ends.
[[nodiscard]] Result<bool> PlotSheet(Drawing& drawing, const PrintSetupType& setup, RecordedPlot& plot);

}  // namespace zk
