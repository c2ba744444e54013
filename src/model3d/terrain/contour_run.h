// Making the contour lines of a selection, with their colours and labels.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "geometry/point.h"
#include "kernel/model/search/mode.h"
#include "model3d/terrain/contour_settings.h"

namespace zk {

// Whether the selection holds what the settings' source needs: a marker, or a polygon of three corners.
bool HasContourSource(const TModeRec& selection, const TContourSettings& settings);

// Slices the selection's terrain and adds its contours, and their labels, to the current layer. Returns the number
// of contours.
int RunContours(const TModeRec& selection, const TContourSettings& settings);

// The colour of a contour at a height: the highlight colour, that of its band, or its own when neither applies.
std::optional<std::int32_t> ContourColour(double height, const TContourSettings& settings);

// Where a label goes on a contour, and the neighbour that gives its direction. Modes 0 to 3 put it at an end of an
// open contour (the higher, the lower, the one to the left, the one to the right); 4 to 7 at the highest, lowest,
// leftmost or rightmost point of any.
std::pair<Point, Point> ContourLabelPlace(std::span<const Point> contour, int mode);

}  // namespace zk
