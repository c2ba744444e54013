// Sizes that follow the plot scale, so that they stay the same on paper.
#pragma once

#include "geometry/matrix.h"

namespace zk {

class Drawing;
struct TEntityRec;

// The plot scale, or the listed scale of the view. While the zoom is free, the entry nearest to it stands in.
enum class ScaleOf : bool { Plot, View };

// While this is on, the view's scale stands in for the plot scale in drawing sizes.
bool& ViewScaleMode();

// From a size on paper to the size in the drawing, and back. A scale that is not in the list counts as full size.
double ScaleByDrawingScale(Drawing& drawing, double paperSize, ScaleOf scale = ScaleOf::Plot);
double ToPaperSize(Drawing& drawing, double size);

// A symbol's matrix, enlarged likewise about its own origin if the preference locks symbols to the scale.
[[nodiscard]] Matrix ScaleMatrixByPlotScale(Drawing& drawing, const Matrix& matrix, ScaleOf scale = ScaleOf::Plot);

}  // namespace zk
