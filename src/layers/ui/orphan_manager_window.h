// The window that lists the references whose files are missing, and points them elsewhere.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

enum class OrphanPage { XRefs, Images };

// Modal. Each action is carried out at once; closing it ends one step of Edit > Undo.
void ShowOrphanManager(Drawing& drawing, OrphanPage page);

}  // namespace zk
