// Which kinds of entity the conversion into 3D polygons, hidden lines and the shader make polygons of.
#pragma once

#include "kernel/records/entity_kind.h"

namespace zk {

// Markers, texts, dimensions and attribute texts give none, nor do the numbers that stand for no kind.
constexpr bool IsShadeableEntityType(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Line, Circle, Bezier, Arc, Ellipse, Line3d, BSpline, SymbolRef, XRef, Arc3d, Polygon, Cylinder,
                   Cone, Contour, Torus, Dome, MeshSurface, Block, Slab, TruncatedCone, Polyline, RevSurface, Void) ||
           IsObjectEntityKind(kind);
}

}  // namespace zk
