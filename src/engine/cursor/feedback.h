// All that is shown over the drawing and follows the mouse.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "geometry/point.h"

namespace zk {

class Drawing;

// Paints the cursor, the rubber band, the drag and the markers over the picture, in place of the last ones.
void PaintFeedback(Drawing& drawing);

// [General] "ShowWinArrowCursor": the desktop's arrow stands in for the cross hairs and the markers.
bool UsesArrowPointer();

// A drawing's slot: what has been found under the resting mouse. The next move clears it.
struct PointerHint {
    std::optional<Point> snapPoint;
    std::optional<std::array<Point, 4>> outline;
    std::string text;   // for the window to show beside the mouse
    int hideDelay = 0;  // milliseconds
};

// These fill it in, as far as the preferences and the prompt allow. The point is in the drawing's coordinates.
void ShowSnapMarker(Drawing& drawing, Point point, std::string hint);
void ShowDetailHighlight(Drawing& drawing, const std::array<Point, 4>& corners, std::string description);

// A small cross in the window image, which lasts until the next redraw.
void DrawPickMarker(Drawing& drawing, Point at);

}  // namespace zk
