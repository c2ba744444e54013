// What goes along with an entity's points: its directions, its elevations, its hatch and its visible attributes.
#pragma once

#include "base/function_ref.h"
#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"

namespace zk {

// The direction in plan that a matrix makes of another.
inline double TransformAngle(double direction, const Matrix& matrix) {
    const Point turned = TransformVector(sincos(1, direction), matrix);
    return std::atan2(turned.y, turned.x);
}

void MapElevations(auto& part, const Matrix& matrix) {
    part.baseZ = xform_pnt({0, 0, part.baseZ}, matrix).z;
    part.heightZ = xform_pnt({0, 0, part.heightZ}, matrix).z;
}

// Changes the origin, angle and scale of the entity's hatch, each if its `hatchFollows` says so.
void HatchFollow(const TEntityRec& ent, const Matrix& matrix, double turn, double factor);

// The same with the angle and the mean scale of the matrix.
void HatchFollow(const TEntityRec& ent, const Matrix& matrix);

void ChangeVisibleAttributes(const TEntityRec& ent, FunctionRef<void(AttribDisplay&)> change);
void TransformVisibleAttributes(const TEntityRec& ent, const Matrix& matrix);

}  // namespace zk
