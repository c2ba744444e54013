// Hidden-line removal of the current view.
#pragma once

#include "display/hidden/collect_faces.h"
#include "kernel/records/address.h"

namespace zk {

struct HiddenLines {
    HideOutcome outcome = HideOutcome::Done;
    int lines = 0;
};

// Adds the lines that the view shows, in the view's coordinates at z 0, to the layer.
HiddenLines HideView(Drawing& drawing, lgl_addr layer, bool quiet = false);

void RegisterHide();

}  // namespace zk
