/*
 * Picks the box that a new clip boundary starts from. An xref takes the clip box of its drawing's
 * current view, carried over by the xref's matrix, and falls back to its extents; other references
 * take their extents directly.
 */
#include "layers/xrefs/xref_views.h"

#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/xrefs/xref.h"

namespace zk {
namespace {

// A reference without extents gets a box of zero size where its matrix puts the origin.
Box ExtentsOf(const TEntityRec& reference) {
    const Point at = xform_pnt({}, reference.matrix);
    return ent_extent(reference).value_or(Box{at, at});
}

}  // namespace

ViewClipBox GetXRefViewBox(const TEntityRec& xref) {
    Drawing* const shown = GetEntityDrawing(xref);
    if (!shown) return {ExtentsOf(xref)};
    const SavedViewRec view = view_getcurr(*shown);
    const auto box = view.clipOn ? box_normalize(view.clipMin, view.clipMax) : std::nullopt;
    if (!box) return {ExtentsOf(xref)};
    const auto placed = Box::Around({xform_xy(box->min, xref.matrix), xform_xy(box->max, xref.matrix)});
    return {placed, view.clipIgnoresZ};
}

Box DefaultXClipBox(const TEntityRec& reference) {
    return reference.kind == EntityKind::XRef ? GetXRefViewBox(reference).box : ExtentsOf(reference);
}

}  // namespace zk
