/*
 * Answers questions about direction and plane from an entity's fields, matrix or vertices. Polygon
 * tests rest on the area vector, whose direction depends on the order of the vertices. Polyline
 * tests join the polyline's own matrix with those of the view.
 */
#include "kernel/model/measures/orientation.h"

#include <cmath>
#include <vector>

#include "geometry/regions/polygons.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/plane.h"
#include "geometry/space/vectors.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/views/view.h"

namespace zk {

double ent_angle(const TEntityRec& ent) {
    if (IsLineKind(ent.kind)) return angle(ent.line.from, ent.line.to);
    if (ent.kind == EntityKind::Text) return ent.text.angle;
    const bool placed = IsOneOf(ent.kind, EntityKind::SymbolRef, EntityKind::XRef) || IsObjectEntityKind(ent.kind);
    return placed ? mat_rotangle(ent.matrix) : 0;
}

Point ent_polynormal(const TEntityRec& polygon) { return 2 * AreaVector(polygon.polygon.Vertices()); }

bool ent_polyflat(const TEntityRec& ent) {
    if (!IsOneOf(ent.kind, EntityKind::Polygon, EntityKind::Slab)) return true;
    // The test is exact, without tolerance, and either facing counts: (0, 0, -8) becomes -1 and is
    // flat. A polygon without area has no direction and passes as flat.
    return std::abs(unitvec(ent_polynormal(ent)).value_or(UnitZ).z) == 1;
}

bool ent_zvertical(const TEntityRec& ent) {
    const Point axis = mat_zaxis(ent.matrix);
    // Each half covers what the other misses: (0, 0, 2) passes by the second, and (1e-20, 0, 1) by
    // the first.
    return std::abs(axis.z) == 1 || (axis.x == 0 && axis.y == 0);
}

void ent_reverse(TEntityRec& polygon) {
    PolygonPart& part = polygon.polygon;
    poly_reverse(part.Vertices(), PointsInUse(part.edgeVisible, part.count));
}

void poly_fixmirror(TEntityRec& polygon, const Matrix& matrix) {
    if (mat_flipsxy(matrix)) ent_reverse(polygon);
}

bool pline_flat(const TEntityRec& polyline, const View& view) {
    const ChainEnds& vertices = polyline.polyline.vertices;
    const Matrix& toEye = view.IsPerspective() ? view.matrices.entity : view.matrices.full;
    // One vertex, or none, spans no plane and counts as flat.
    return vertices.first == vertices.last || !mat_tilted(polyline.matrix * toEye);
}

Point pline_pickpoint(const TEntityRec& polyline, const View& view, Point p, Level level) {
    const double z = level == Level::Base ? polyline.polyline.baseZ : polyline.polyline.heightZ;
    std::vector<Point> placed;
    // The vertices are lifted to the chosen level and placed by the matrix, because the pick works
    // on placed points; the result goes back through the inverse.
    for (const TPolyvertRec& vertex : Vertices(polyline))
        placed.push_back(xform_pnt(AtZ(vertex.point, z), polyline.matrix));
    if (placed.size() < 3) return p;

    const auto picked = pick_on_poly(p, placed, view.matrices.full);
    const auto inverse = matinvert(polyline.matrix);
    // Both the pick and the inverse must succeed, or p is returned unchanged.
    return picked && inverse ? xform_pnt(*picked, *inverse) : p;
}

}  // namespace zk
