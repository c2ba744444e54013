// The shading settings dialog: the drawing's lamps and ambient light, the viewer's background, the faces' edges and
// the lamps' markers. OK applies them to the next shading and to the open viewer.
#pragma once

#include <cstddef>

namespace zk {

class Drawing;

// True when the user applied the settings. The lamp of that place among the drawing's is chosen first.
bool RunShadingSettings(Drawing& drawing, std::size_t chosenLamp = 0);

}  // namespace zk
