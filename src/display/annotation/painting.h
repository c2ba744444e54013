// What the drawers of texts and dimensions have in common.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "display/dispatch/drawer.h"
#include "kernel/model/views/plot_sizes.h"

namespace zk {

class PictureOutput;

// Null for a pass that nobody sees, such as a pick, and for a target that takes only strokes.
PictureOutput* VisiblePicture(const DrawPipe& pipe);

void DrawRing(const Stylus& stylus, std::span<const Point> corners);

// What an odd number of the contours surround, edged in the pen's colour. Where it cannot be filled, or has no fill
// colour, the sink gets the edges.
void PaintContours(const Stylus& stylus, std::span<const std::vector<Point>> contours, std::optional<int> fillColour);

// The drawing whose scale and units an entity is shown in: inside a reference, that is not its own.
Drawing& ViewerOf(const TEntityRec& ent);

// A plot sets the view to the scale that it is made at.
inline ScaleOf ScaleFor(const DrawPipe& pipe) { return pipe.plotOutput ? ScaleOf::View : ScaleOf::Plot; }

}  // namespace zk
