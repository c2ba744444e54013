// The template pane of a drawing window: whether a template is shown, and where.
#pragma once

#include "kernel/records/drawing.h"

namespace zk {

// A drawing's slot.
struct TemplatePane {
    bool shown = false;
    bool pickInPane = false;  // the last point that the user gave lies in the pane
};

inline TemplatePane& TemplatePaneOf(Drawing& drawing = CurrentDrawing()) { return drawing.Get<TemplatePane>(); }

}  // namespace zk
