// A picture from another program as plain shapes, before they become entities. Coordinates are the picture's own,
// with y pointing down as every picture format has it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/point.h"

namespace zk {

struct PictureColour {
    std::uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const PictureColour&) const = default;
};

enum class PictureShapeKind : std::uint8_t { Lines, Polyline, Curve, Circle, Arc, Ellipse, Text };

// The small fields come first, together: a metafile of a hundred thousand lines apart makes as many shapes, and the
// bytes that their gaps would take are bytes that the reading writes out to memory.
struct PictureShape {
    PictureShapeKind kind = PictureShapeKind::Lines;
    PictureColour pen;
    bool closed = false;                // of a polyline
    bool bold = false;                  // of a text
    bool italic = false;                // of a text
    std::optional<PictureColour> fill;  // of a closed polyline
    int hatch = 0;                      // of a fill: 0 solid, else the hatch style plus one

    std::vector<Point> points;  // of lines: one after the other; of a curve: control points, four to a segment
    std::vector<std::vector<Point>> holes;  // of a closed polyline: the outlines cut out of it

    Point centre;  // of circles, arcs and ellipses
    Point radii;
    double startAngle = 0, endAngle = 0;  // of an arc, radians anticlockwise with y up

    std::string text;  // Windows-1252
    Point at;          // the left end of the text's base line
    double height = 0;
    double angle = 0;  // radians, anticlockwise with y up
};

struct Picture {
    std::vector<PictureShape> shapes;
    double unitsPerPictureUnit = 1;  // drawing units (1/32 inch) for one unit of the picture at its own size
    bool anyRecord = false;          // whether the file held anything to play
};

}  // namespace zk
