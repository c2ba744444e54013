// What the patterns and images of filled areas become on paper.
#pragma once

#include "display/output/picture_output.h"
#include "plot/record/recorded_plot.h"

namespace zk {

// Over the box around the contours, and as far apart as on a screen. Those of neighbouring areas line up.
PlotLines PatternLines(BrushPattern pattern, Rgb colour, std::span<const DeviceContour> contours, int dpi);

// As much of the area's image as the mapping shows.
std::optional<PlotImage> ImageOf(const FilledArea& area, const DeviceMapping& mapping);

}  // namespace zk
