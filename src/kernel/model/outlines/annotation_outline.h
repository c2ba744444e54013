// Where texts and dimensions lie as a drawing shows them, in the coordinates of whatever holds them.
#pragma once

#include <array>

#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

// A size of the entity in the drawing: that of a plot-sized one follows the scale of the drawing on show.
double ShownSize(Drawing& viewer, const DrawPipe& pipe, const TEntityRec& ent, double size);

// Round the box of a text or attribute text, from the start of its base line.
std::array<Point, 4> TextFrame(Drawing& viewer, const DrawPipe& pipe, const TEntityRec& text);

// The points of a dimension, with the gaps and runs of its extension lines as they are shown.
DimensionPoints ShownDimensionPoints(Drawing& viewer, const DrawPipe& pipe, const TEntityRec& dimension);

}  // namespace zk
