// The window of the coordinate range fix, which Help > Fix Coordinates and the repairs on loading open.
#pragma once

namespace zk {

class Drawing;

// Modal; it measures the layers again when it closes, if anything was changed.
void RunCoordinateRangeFix(Drawing& drawing);

}  // namespace zk
