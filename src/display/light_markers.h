// The marks of the drawing's lamps, drawn after each regeneration while the drawing's "glShowLts" is not 0: a star at
// each lamp, in its colour, or grey for one that is off. A click finds a lamp by its mark as it finds an entity.
#pragma once

#include <optional>
#include <string>

#include "kernel/model/pipe/pipe.h"

namespace zk {

// The star's arms reach so many pixels from the lamp.
inline constexpr double LightMarkerPixels = 6;

void DrawLightMarkers(Drawing& drawing, DrawPipe pipe, DrawMode mode);

// The lamp whose mark is drawn nearest to p, a point of the view, while the marks are shown.
struct LampNear {
    std::size_t index;  // among the drawing's lamps
    double distance;    // in drawing units of the view
};
std::optional<LampNear> NearestLampMark(Drawing& drawing, Point p);

// What the lamp is, where it stands and its colour, as a sentence: "Lamp 2, distant: it shines from ...".
std::string LampDescription(Drawing& drawing, std::size_t index);

}  // namespace zk
