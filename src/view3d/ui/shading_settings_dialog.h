// The shading settings dialog: the drawing's lamps and ambient light, the viewer's background, the faces' edges and
// the lamps' markers. OK applies them to the next shading and to the open viewer.
#pragma once

namespace zk {

class Drawing;

// True when the user applied the settings.
bool RunShadingSettings(Drawing& drawing);

}  // namespace zk
