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

// The record of StateId::HideSelection: the hidden lines of what the mode finds, in the current view. Without a
// layer they go onto a new one, and the user chooses where they go as after the hidden-line command.
struct HideModeArgs {
    TModeRec mode;
    lgl_addr layer;      // that receives the lines; nil for a new one
    bool quiet = false;  // no progress on the message line
    bool done = false;   // the answer: every line was made
};

void RegisterHide();

}  // namespace zk
