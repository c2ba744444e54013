// Gives a new drawing its settings and the records that they lead to, and an old one what it lacks.
#pragma once

#include "kernel/records/drawing.h"
#include "kernel/vars/start_values.h"

namespace zk {

enum class DefaultsResult { Done, NoScales, NoAngles, NoDistances, NoNumbers, NoLayer, NoViews };

// For a drawing that has no layers yet. Everything but kept lists starts afresh. The layer that is made here
// is the hidden one for erased entities, and is current until the drawing has a layer of its own.
[[nodiscard]] DefaultsResult LoadDrawingDefaults(Drawing& drawing, WindowPixels window = {},
                                                 Presets presets = Presets::Kept);

// Resets the object defaults and, for a version before objects, the settings that came with them.
void InitOldDrawingDefaults(TDrawingVars& vars, int version = 0);

}  // namespace zk
