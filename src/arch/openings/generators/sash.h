// One sash of a window, with its muntins and glass.
#pragma once

#include "arch/openings/generators/pieces.h"
#include "arch/openings/styles/window_style_rec.h"

namespace zk {

// In the model.
void BuildSash(const TWindowStyleRec& style, const Emitter& out, const Cuboid& sash, PaneCounts panes);

// In plan, if the style shows sashes there.
void DrawSash(const TWindowStyleRec& style, const Emitter& out, const Cuboid& sash);

// One line along x, or two for glass that has a thickness; `y` is the depth of what holds it.
void DrawGlass(const WindowGlass& glass, const Emitter& out, Interval x, Interval y);

}  // namespace zk
