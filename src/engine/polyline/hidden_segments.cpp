/*
 * Hides, shows or flips polyline segments through the hidden flag of the vertex that each segment
 * starts from. Ask chooses by change_: a click goes to ToggleInvisibleAt, a selection to
 * SetInvisibleInMode. Both make their changes inside Modify and write vertices through SetHidden.
 */
#include "engine/polyline/hidden_segments.h"

#include "engine/menu/messages.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/messages.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void SetHidden(TPolyvertRec vertex, bool hidden) {
    // The vertex is a copy, so the new flag reaches the drawing only through polyvert_update.
    // Vertices that already have it are not written again.
    if (std::exchange(vertex.hidden, hidden) != hidden) polyvert_update(vertex);
}

void SetInvisibleInMode(TModeRec selection, bool hidden) {
    const auto change = [hidden](TEntityRec& polyline) {
        for (const VertexRange& outline : Outlines(polyline)) {
            for (const TPolyvertRec& vertex : outline) SetHidden(vertex, hidden);
        }
    };
    ForEachSelected(selection, [&](const TEntityRec& ent) {
        if (ent.kind == EntityKind::Polyline) Modify(ent.addr, change);
    });
}

void ToggleInvisibleAt(Point at) {
    const auto polyline = Pick(at, KindSet{EntityKind::Polyline});
    if (!polyline) return;
    // The polyline's matrix and then the view's lead from its own coordinates to those of the
    // view. The inverse takes the click back to where the vertices are measured.
    const auto fromView = matinvert(polyline->matrix * CurrentView(CurrentDrawing()).matrices.full);
    const Point p = xform_pnt(at, fromView.value_or(Matrix{}));

    std::optional<TPolyvertRec> nearest;
    ForEachPolylineSegment(*polyline, [&](const TPolyvertRec& vertex) {
        // At equal distances the earlier segment stays.
        if (!nearest || disfrompolyvert(vertex, p) < disfrompolyvert(*nearest, p)) nearest = vertex;
    });
    if (nearest) Modify(polyline->addr, [&](TEntityRec&) { SetHidden(*nearest, !nearest->hidden); });
}

}  // namespace

Next HiddenSegmentsDialogue::Ask() {
    // A reference, so F6 changes the drawing's own setting and not a copy that ends with this
    // call.
    bool& allLayers = CurrentDrawing().Vars().selection.allLayers;
    const Menu menu = Menu()
                          .Toggle(Key::F6, lbl::LayerSearch, allLayers, msg::LayerSearchOn, msg::LayerSearchOff)
                          .Choice(Key::F10, lbl::ShowAllSegments, change_, Change::ShowAll)
                          .Choice(Key::ShiftF1, lbl::HideAllSegments, change_, Change::HideAll)
                          .Choice(Key::ShiftF2, lbl::FlipOneSegment, change_, Change::FlipOne)
                          .Back(open_, false);
    if (change_ == Change::FlipOne) return AskPoint(menu, msg::ClickSegmentToFlip, ToggleInvisibleAt);

    const auto apply = [this](const Selection& selection) {
        // change_ is read when the selection arrives, not when the prompt is built.
        SetInvisibleInMode(selection, change_ == Change::HideAll);
    };
    return AskSelection(menu, msg::SelectToHideOrShow, apply, {.pickKinds = KindSet{EntityKind::Polyline}});
}

}  // namespace zk
