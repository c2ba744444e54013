#include "kernel/model/outlines/annotation_outline.h"

#include "kernel/model/texts/text_box.h"
#include "kernel/model/views/plot_sizes.h"

namespace zk {

double ShownSize(Drawing& viewer, const DrawPipe& pipe, const TEntityRec& ent, double size) {
    return ent.plotSized ? ScaleByDrawingScale(viewer, size, pipe.plotOutput ? ScaleOf::View : ScaleOf::Plot) : size;
}

std::array<Point, 4> TextFrame(Drawing& viewer, const DrawPipe& pipe, const TEntityRec& text) {
    // Laid out in a copy made once, at the size shown: the layout fits the copy's lettering in place.
    TEntityRec shown = text;
    shown.text.size = ShownSize(viewer, pipe, text, text.text.size);
    return LayOutText(shown, ShownText(text)).Transformed(text.matrix).Ring();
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
