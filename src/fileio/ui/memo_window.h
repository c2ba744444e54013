// The drawing memo: a report about the current drawing, and its project fields to edit.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// Modal. The fields change the drawing at once; there is nothing to cancel.
void ShowDrawingMemo(Drawing& drawing);

}  // namespace zk
