// The view marker: a cross in a circle over the drawing's window, placed by fractions of the view window, so that it
// keeps its place as the view changes.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// Drawn in XOR; shown again, it goes. A redraw takes it away.
void ShowViewMarker(Drawing& drawing, bool show);
bool ViewMarkerShown(Drawing& drawing);

// Back in the top left part of the window.
void ResetViewMarker(Drawing& drawing);

void RegisterViewMarker();

}  // namespace zk
