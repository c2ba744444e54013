// The marks of the drawing's lamps, drawn after each regeneration while the drawing's "glShowLts" is not 0: a star at
// each lamp, in its colour, or grey for one that is off.
#pragma once

#include "kernel/model/pipe/pipe.h"

namespace zk {

// The star's arms reach so many pixels from the lamp.
inline constexpr double LightMarkerPixels = 6;

void DrawLightMarkers(Drawing& drawing, DrawPipe pipe, DrawMode mode);

}  // namespace zk
