// What a dimension looks like. Neither its lines nor its value are stored: they are laid out from its points whenever
// it is drawn, exploded or exported.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/units/formats.h"
#include "geometry/matrix.h"
#include "geometry/shapes.h"
#include "kernel/records/annotation_parts.h"

namespace zk {

// The tip, then the corners of the base.
using ArrowTriangle = std::array<Point, 3>;

struct DimensionLabel {
    std::string string;
    Point start;  // of its base line
    double size = 0;
};

// In the dimension's own coordinates, at its base elevation.
struct DimensionLayout {
    // In the dimension's colour: the dimension line, the extension lines and the leader
    std::vector<Segment> lines;

    // In the colour of terminators
    std::vector<Segment> ticks;
    std::vector<Segment> openArrows;  // two lines for each
    std::vector<ArrowTriangle> filledArrows;
    std::vector<Circle> dots;  // filled when the dimension's arrows are

    // In the colour of the text
    std::vector<DimensionLabel> labels;  // the value first
    int fontSlot = 0;                    // of their font
    double textAngle = 0;
    Matrix labelFlip;  // to apply to the labels, before the matrix under which they were to be readable

    Segment line;  // between the feet of the two points
    double lineAngle = 0;
    double distance = 0;
};

// How the drawing writes its distances. A dimension may bring units of its own.
struct DimensionUnits {
    DistanceFormat format;
    DimensionRounding rounding;
};

DimensionLayout LayOutDimension(const DimensionPart& dim, const DimensionUnits& units,
                                const Matrix& readableUnder = {});
// The same into `layout`, whose rows keep the room that they had, so that drawing dimension after dimension takes no
// room of the heap for each.
void LayOutDimension(const DimensionPart& dim, const DimensionUnits& units, const Matrix& readableUnder,
                     DimensionLayout& layout);

}  // namespace zk
