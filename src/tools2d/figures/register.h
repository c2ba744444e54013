#pragma once

#include <string>

#include "geometry/point.h"

namespace zk {

void RegisterPolygons();
void RegisterFreehand();
void RegisterMarkers();
void RegisterAngleSetting();

// "X: 1'-0\"   Y: ...   Z: ..." on the error line.
void ShowCoordinates(Point p);
// The text of a coordinate label: choice 1 to 3 is x, y or z, 4 all three.
std::string CoordinateText(Point p, int choice, bool prefix);

}  // namespace zk
