/*
 * Carries picks from the plane of a parallel view into the drawing through the inverse view
 * matrix, and returns them unchanged in other views.
 */
#include "engine/prompts/view_plane.h"

#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

bool PicksInViewPlane(Drawing& drawing) { return IsParallelViewKind(drawing.Vars().view.projection); }

Point FromViewPlane(Point picked, Drawing& drawing) {
    if (!PicksInViewPlane(drawing)) return picked;
    return xform_pnt(picked, CurrentMatrices(drawing).inverse);
}

Point VectorFromViewPlane(Point vector, Drawing& drawing) {
    if (!PicksInViewPlane(drawing)) return vector;
    return TransformVector(vector, CurrentMatrices(drawing).inverse);
}

Matrix PlacementFromViewPlane(const Matrix& placement, Drawing& drawing) {
    if (!PicksInViewPlane(drawing)) return placement;
    // The inverse stands on the right. Matrix products do not commute, so swapping the factors
    // would give a different placement.
    return placement * CurrentMatrices(drawing).inverse;
}

}  // namespace zk
