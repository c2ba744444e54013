// How an entity lies in space: its direction, its plane and the order of its vertices.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

struct View;

// The kinds whose fields alone say where they are in plan.
constexpr bool ent_kind_clippable(EntityKind kind) {
    using enum EntityKind;
    return IsLineKind(kind) || IsArcKind(kind) || IsCurveKind(kind) || IsOneOf(kind, Marker, Dimension);
}

// In plan; 0 for a kind that has no direction.
double ent_angle(const TEntityRec& ent);

// Of a polygon, slab or void: by the right-hand rule, and twice as long as its area.
Point ent_polynormal(const TEntityRec& polygon);
// Whether a polygon or slab is horizontal. Every other kind is.
bool ent_polyflat(const TEntityRec& ent);
// Whether the entity's own z axis is exactly vertical.
bool ent_zvertical(const TEntityRec& ent);

// Reverses the vertices of a polygon, slab or void; each edge stays visible or hidden. The second does so only when
// the matrix mirrors in plan, so that the polygon comes out of it running the same way round.
void ent_reverse(TEntityRec& polygon);
void poly_fixmirror(TEntityRec& polygon, const Matrix& matrix);

// Whether the view looks straight at the polyline's plane.
bool pline_flat(const TEntityRec& polyline, const View& view);

// The point of the polyline's plane, in its own coordinates, that the view shows at p. It is p itself when the
// polyline spans no plane, or is seen edge on.
enum class Level : bool { Base, Top };
Point pline_pickpoint(const TEntityRec& polyline, const View& view, Point p, Level level = Level::Base);

}  // namespace zk
