/*
 * Converts sizes given on paper into sizes in the drawing, once per entity. The kind of the entity
 * decides what is scaled: a text size, a matrix or an arrowhead. The mark plotSized is cleared
 * after a successful conversion, which keeps a second call from scaling again.
 */
#include "kernel/model/texts/plot_sized.h"

#include "base/settings/preferences.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/texts/text_placement.h"

namespace zk {
namespace {

bool ScaleArrowhead(Drawing& drawing, const TEntityRec& polyline, ScaleOf scale) {
    std::optional<TAttribRec> arrow = FindArrowAttrib(polyline);
    if (!arrow) return false;
    Arrowhead head = ArrowheadOf(*arrow);
    head.size = ScaleByDrawingScale(drawing, head.size, scale);
    SetArrowhead(*arrow, head);
    // The arrowhead sits in an attribute of its own, which is written to the store here; the other
    // kinds change just the record in the caller's hands.
    return atr_update(*arrow);
}

bool ScaleTextObject(Drawing& drawing, TEntityRec& ent, ScaleOf scale) {
    std::optional<TextPlacement> text = GetTextPlacement(ent);
    // A text object without a readable placement keeps its mark, as nothing was scaled.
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

bool ApplyPlotScaleToEnt(Drawing& drawing, TEntityRec& ent, ScaleOf scale) {
    // The mark is tested first, so the sizes of an entity without it are not touched.
    if (!ent.plotSized || !ConvertSizes(drawing, ent, scale)) return false;
    ent.plotSized = false;
    return true;
}

}  // namespace zk
