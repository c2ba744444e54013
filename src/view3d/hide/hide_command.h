// Hidden-line removal of the current view.
#pragma once

#include "display/hidden/collect_faces.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/address.h"

namespace zk {

struct HiddenLines {
    HideOutcome outcome = HideOutcome::Done;
    int lines = 0;
};

// Adds the lines that the view shows, in the view's coordinates at z 0, to the layer: of the layers that are on, or
// of what the mode finds.
HiddenLines HideView(Drawing& drawing, lgl_addr layer, bool quiet = false, const TModeRec* only = nullptr);

void RegisterHide();

}  // namespace zk
