#include "kernel/model/views/plot_sizes.h"

#include "base/settings/preferences.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/texts/text_placement.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

// Lengths in the drawing for each length on paper.
double Enlargement(const ScaleList& scales, int index) {
    return ListedZoom(scales, index) ? scales.entries[index - 1].factor / UnitsPerInch : 1;
}

bool ScaleArrowhead(Drawing& drawing, const TEntityRec& polyline, ScaleOf scale) {
    std::optional<TAttribRec> arrow = FindArrowAttrib(polyline);
    if (!arrow) return false;
    Arrowhead head = ArrowheadOf(*arrow);
    head.size = ScaleByDrawingScale(drawing, head.size, scale);
    SetArrowhead(*arrow, head);
    return atr_update(*arrow);
}

bool ScaleTextObject(Drawing& drawing, TEntityRec& ent, ScaleOf scale) {
    std::optional<TextPlacement> text = GetTextPlacement(ent);
    if (!text) return false;
    text->size = ScaleByDrawingScale(drawing, text->size, scale);
    SetTextPlacement(ent, *text);
    return true;
}

bool ConvertSizes(Drawing& drawing, TEntityRec& ent, ScaleOf scale) {
    switch (ent.kind) {
    case EntityKind::Text:
    case EntityKind::AttribText: ent.text.size = ScaleByDrawingScale(drawing, ent.text.size, scale); return true;
    case EntityKind::SymbolRef:
        ent.matrix = ScaleMatrixByPlotScale(drawing, ent.matrix, scale);
        return Prefs().lockScaleForSymbols;
    case EntityKind::Polyline: return ScaleArrowhead(drawing, ent, scale);
    case EntityKind::PlainText:
    case EntityKind::RichText: return ScaleTextObject(drawing, ent, scale);
    default: return false;
    }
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

bool ApplyPlotScaleToEnt(Drawing& drawing, TEntityRec& ent, ScaleOf scale) {
    if (!ent.plotSized || !ConvertSizes(drawing, ent, scale)) return false;
    ent.plotSized = false;
    return true;
}

}  // namespace zk
