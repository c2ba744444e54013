// The arithmetic of linear dimensions that the command needs before a record exists: how far apart two points are
// along a direction, where a dimension line at a fixed distance goes, which way a text reads, whether it fits between
// the extension lines, and the pairs of points of an automatic run.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/point.h"
#include "kernel/records/dimension_format.h"

namespace zk {

// Their distance along the dimension line.
double MeasuredLength(Point first, Point second, double lineAngle);

// Brings an angle into [0, 2 pi) and turns it by half a turn where it would read upside down. A degree of slack past
// three quarters of a turn keeps a text that points straight down readable from the right.
double NormalizeTextAngle(double angle);

struct FixedLine {
    DimensionDirection direction = DimensionDirection::Horizontal;
    double givenAngle = 0;  // of a rotated dimension
    double distance = 0;    // of the dimension line from the measured points
};

// The dimension-line point moved to the fixed distance from the measured points, on the side where it was given.
Point FixDimLineDistance(Point first, Point second, Point onLine, const FixedLine& fixed);

// What the fit test needs of a linear dimension and its text.
struct LinearTextRoom {
    Point middle;            // of the dimension line
    double lineAngle = 0;    // of the dimension line
    double room = 0;         // between the extension lines
    double textWidth = 0;    // as measured
    double textAngle = 0;    // as the text will read
    double textHeight = 0;   // twice the size for limits
    double slant = 0;        // of the text
    double terminators = 0;  // the length of the line that they take
};

// Whether the box of the text, three times its height, and the terminators fit between the extension lines.
bool LinearTextFits(const LinearTextRoom& room);

// A point found along the fence of an automatic dimension.
struct AutoDimPoint {
    Point at;
    double along = 0;  // from the start of the fence
};

// Removes, from index `first` on, each point that lies closer than `minDistance` to the one before it.
void DropCloseAutoPoints(std::vector<AutoDimPoint>& points, std::size_t first, double minDistance);

// The points of the next dimension of an automatic run, and the index of the one after, while there is one. A baseline
// run measures every point from the first; a chain measures each from the one before.
struct AutoPair {
    Point first;
    Point second;
};
std::optional<AutoPair> NextAutoDimPoints(const std::vector<AutoDimPoint>& points, std::size_t& next, bool chain);

}  // namespace zk
