#include "kernel/model/outlines/annotation_outline.h"

#include "kernel/model/texts/text_box.h"
#include "kernel/model/views/plot_sizes.h"

namespace zk {

double ShownSize(Drawing& viewer, const DrawPipe& pipe, const TEntityRec& ent, double size) {
    return ent.plotSized ? ScaleByDrawingScale(viewer, size, pipe.plotOutput ? ScaleOf::View : ScaleOf::Plot) : size;
}

std::array<Point, 4> TextFrame(Drawing& viewer, const DrawPipe& pipe, TEntityRec text) {
    text.text.size = ShownSize(viewer, pipe, text, text.text.size);
    return txt_corners(text, {.applyMatrix = true}).Ring();
}

DimensionPoints ShownDimensionPoints(Drawing& viewer, const DrawPipe& pipe, const TEntityRec& dimension) {
    const double scale = ShownSize(viewer, pipe, dimension, 1);
    DimensionPart dim = dimension.dim;
    dim.dmexo1 *= scale;
    dim.dmexo2 *= scale;
    dim.dmexe *= scale;
    return dimlin_points(dim);
}

}  // namespace zk
