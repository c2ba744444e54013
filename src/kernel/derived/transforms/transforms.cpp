// Transforming an entity as a whole.
#include "kernel/derived/transforms/transforms.h"

#include "base/settings/preferences.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/followers.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/xrefs/clip_boundary.h"

namespace zk {
namespace {

void TransformPoints(std::span<Point> points, const Matrix& matrix) {
    for (Point& point : points) point = xform_pnt(point, matrix);
}

// The placement and the clip boundary can be transformed independently. The new box is stored only
// if the new polygon was accepted, so that the two stay in step.
void TransformReference(TEntityRec& ent, const Matrix& matrix, const TransformOptions& options) {
    if (options.placement) ent.matrix *= matrix;
    const auto corners = options.clipBoundary ? StoredXClipBox(ent) : std::nullopt;
    if (!corners) return;
    const auto [polygon, box] = GetXClipPolygon(ent, *corners, matrix);
    if (SetXClipPolygon(ent, polygon)) SetXClipBox(ent, box);
}

void TransformOutline(PolygonPart& polygon, const Matrix& matrix) {
    TransformPoints(polygon.Vertices(), matrix);
    polygon.reference = xform_pnt(polygon.reference, matrix);
}

void TransformPolygon(TEntityRec& ent, const Matrix& matrix) {
    for (TEntityRec hole : Voids(ent)) {
        TransformOutline(hole.polygon, matrix);
        // Holes are records of their own and are written at once, whereas the polygon itself stays
        // in the caller's record until that is written.
        void_update(hole);
    }
    TransformOutline(ent.polygon, matrix);
    // This comes after the vertices have been mapped, and concerns polygons only, not slabs,
    // unless the preference asks for the old normals.
    if (ent.kind == EntityKind::Polygon && !Prefs().oldPolygonNormals) poly_fixmirror(ent, matrix);
}

void TransformContour(ContourPart& contour, const Matrix& matrix) {
    TransformPoints(contour.Points(), matrix);
    if (contour.ends != ContourEnds::Tangent) return;
    contour.startTangent = xform_pnt(contour.startTangent, matrix);
    contour.endTangent = xform_pnt(contour.endTangent, matrix);
}

void TransformPolyline(TEntityRec& ent, const Matrix& matrix) {
    ent.matrix *= matrix;
    // A polyline that is no longer upright can't be described by plan vertices and two elevations,
    // so it keeps its matrix.
    if (!ent_zvertical(ent)) return;
    const double stretch = mat_zaxis(ent.matrix).z;  // folding only shifts the elevations
    // The heights are scaled before the matrix is folded in, because folding would lose the
    // factor: with a stretch of 2, a baseZ of 3 becomes 6.
    ent.polyline.baseZ *= stretch;
    ent.polyline.heightZ *= stretch;
    PlineApplyMatrix(ent);
}

void TransformGeometry(TEntityRec& ent, const Matrix& matrix, const TransformOptions& options) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line3d: ent.line = {xform_pnt(ent.line.from, matrix), xform_pnt(ent.line.to, matrix)}; break;
    case Marker: ent.marker.position = xform_pnt(ent.marker.position, matrix); break;
    case SymbolRef:
    case XRef: TransformReference(ent, matrix, options); break;
    case Polygon:
    case Slab: TransformPolygon(ent, matrix); break;
    case Contour: TransformContour(ent.contour, matrix); break;
    case MeshSurface: TransformPoints(ent.mesh.points, matrix); break;
    case Block: TransformPoints(ent.block.corners, matrix); break;
    case Polyline: TransformPolyline(ent, matrix); break;
    default:
        // Kinds that get here, are neither Arc3d nor solids and have no object pass through
        // unchanged. Their callers have to transform them by other means.
        if (ent.kind == Arc3d || EntKindIsSolid(ent.kind)) ent.matrix *= matrix;
        if (TZKEntityObj* object = ObjectOf(ent)) object->Transform(matrix);
    }
}

}  // namespace

// The geometry comes first, and the record is stored, if asked for, before the hatch and the
// attributes follow. Without writeBack the caller has to store the record.
void TransformEntity(TEntityRec& ent, const Matrix& matrix, TransformOptions options) {
    TransformGeometry(ent, matrix, options);
    if (options.writeBack) ent_update(ent);
    if (options.hatch == Hatch::Follows) HatchFollow(ent, matrix);
    if (options.attributes) TransformVisibleAttributes(ent, matrix);
}

MatrixParts MatrixScaleRotation(const Matrix& matrix) {
    const Point up = mat_zaxis(matrix);
    const bool tilted = std::abs(up.x) >= Fuzz || std::abs(up.y) >= Fuzz;
    // A single angle in plan can't describe a matrix whose z axis leans, so 0 is returned for it.
    // The scales and the origin are still given.
    return {.origin = mat_origin(matrix),
            .scales = {mat_xscale(matrix), mat_yscale(matrix), mat_zscale(matrix)},
            .angle = tilted ? 0 : mat_rotangle(matrix)};
}

void SetEntityMatrixFromParts(TEntityRec& ent, Point scales, Point angles, Point origin) {
    // A scale near 0 would flatten the entity and leave a matrix without an inverse, so 1 takes
    // its place. Negative scales are kept.
    const auto usable = [](double scale) { return std::abs(scale) < Fuzz ? 1 : scale; };
    // The factors act from left to right: scale, turn about x, y and z, then shift. With scales of
    // 2, a z angle of 90 degrees and an origin of (5, 0, 0), the point (1, 0, 0) goes to (2, 0,
    // 0), (0, 2, 0) and (5, 2, 0). Another order would scale or turn the shift as well.
    ent.matrix = setscale({usable(scales.x), usable(scales.y), usable(scales.z)}) *
                 setrotate(WrapAngle(angles.x), Axis::X) * setrotate(WrapAngle(angles.y), Axis::Y) *
                 setrotate(WrapAngle(angles.z), Axis::Z) * settran(origin);
}

bool EntHasScaledSizes(const TEntityRec& ent) {
    // An arrow attribute is enough by itself, whatever the kind.
    return IsTextKind(ent.kind) || IsTextObjectKind(ent.kind) ||
           IsOneOf(ent.kind, EntityKind::Dimension, EntityKind::SymbolRef) || FindArrowAttrib(ent);
}

}  // namespace zk
