/*
 * Converts lengths between paper and drawing by one factor from the drawing's scale list. The
 * index of the plot scale or of the view's scale picks the entry. Symbol matrices take the same
 * route: a paper length of 1 gives their enlargement.
 */
#include "kernel/model/views/plot_sizes.h"

#include "base/settings/preferences.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

// Lengths in the drawing for each length on paper.
double Enlargement(const ScaleList& scales, int index) {
    // The index counts from 1 and the array from 0, so the lookup must succeed before the entry is
    // read.
    return ListedZoom(scales, index) ? scales.entries[index - 1].factor / UnitsPerInch : 1;
}

}  // namespace

bool& ViewScaleMode() {
    static bool on = false;
    return on;
}

double ScaleByDrawingScale(Drawing& drawing, double paperSize, ScaleOf scale) {
    const TDrawingVars& vars = drawing.Vars();
    const int index = scale == ScaleOf::View || ViewScaleMode() ? ViewScaleIndex(vars) : vars.plot.scaleIndex;
    return paperSize * Enlargement(vars.lists.scales, index);
}

double ToPaperSize(Drawing& drawing, double size) {
    return size / Enlargement(drawing.Vars().lists.scales, drawing.Vars().plot.scaleIndex);
}

Matrix ScaleMatrixByPlotScale(Drawing& drawing, const Matrix& matrix, ScaleOf scale) {
    if (!Prefs().lockScaleForSymbols) return matrix;
    return catscale_about(matrix, mat_origin(matrix), setpoint(ScaleByDrawingScale(drawing, 1, scale)));
}

}  // namespace zk
