/*
 * Carries an entity's hatch and visible attributes along with its geometry. Hatch changes are made
 * on a definition read from the entity and then written back, and attributes are changed and saved
 * one at a time. Callers that know the turn and factor pass them in; otherwise they are taken from
 * the matrix.
 */
#include "kernel/derived/transforms/followers.h"

#include "geometry/space/matrix_analysis.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/hatching/definition.h"

namespace zk {

void HatchFollow(const TEntityRec& ent, const Matrix& matrix, double turn, double factor) {
    // An entity that is not hatched, or whose hatch follows nothing, is left without reading the
    // definition.
    auto hatch = ent.hatched && ent.hatchFollows != 0 ? GetHatchDefinition(ent) : std::nullopt;
    if (!hatch) return;
    if (ent.hatchFollows & HatchFollowsOrigin) hatch->origin = xform_2d(hatch->origin, matrix);
    if (ent.hatchFollows & HatchFollowsAngle) hatch->angle += turn;
    if (ent.hatchFollows & HatchFollowsScale) hatch->scale *= factor;
    UpdateHatchPlacement(ent, *hatch);
}

void HatchFollow(const TEntityRec& ent, const Matrix& matrix) {
    HatchFollow(ent, matrix, MatrixScaleRotation(matrix).angle, mat_avgscale(matrix));
}

void ChangeVisibleAttributes(const TEntityRec& ent, FunctionRef<void(AttribDisplay&)> change) {
    for (TAttribRec attribute : Attributes(ent)) {
        if (!attribute.visible) continue;
        change(attribute.display);
        // Stores the changed copy, without which the callback's work would be lost.
        atr_update(attribute);
    }
}

void TransformVisibleAttributes(const TEntityRec& ent, const Matrix& matrix) {
    ChangeVisibleAttributes(ent,
                            [&](AttribDisplay& display) { display.position = xform_pnt(display.position, matrix); });
}

}  // namespace zk
