/*
 * Builds the frame that belongs to an extrusion direction and takes matrices apart into such a
 * frame plus insertion, rotation and scales. MatrixToOcs does the taking apart, and MatrixToInsert
 * wraps it for mirrored matrices.
 */
#include "geometry/space/ocs.h"

#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

bool IsVertical(Point v, double tolerance) { return samepnt2(v, {}, tolerance); }

Point AxisLengths(const Matrix& m) { return {mat_xscale(m), mat_yscale(m), mat_zscale(m)}; }

}  // namespace

OcsAxes ArbitraryAxis(Point normal) {
    // Close to the z axis, a cross product with UnitZ would be almost zero, so UnitY takes its
    // place. The normal (0,0,1) gives x = (1,0,0) and y = (0,1,0).
    const Point x = vec_normalize(vec_cross(IsVertical(normal, 1.0 / 64) ? UnitY : UnitZ, normal));
    return {x, vec_normalize(vec_cross(normal, x)), normal};
}

Matrix OcsMatrixFromAxes(const OcsAxes& axes) {
    const auto& [x, y, z] = axes;
    return {{{x.x, x.y, x.z, 0}, {y.x, y.y, y.z, 0}, {z.x, z.y, z.z, 0}, {0, 0, 0, 1}}};
}

ExtrusionClass ClassifyExtrusion(Point extrusion) {
    if (extrusion == Point{}) return ExtrusionClass::Plan;
    if (!IsVertical(extrusion, 1e-6)) return ExtrusionClass::General;
    if (extrusion.z == 1 && extrusion.x <= 0 && extrusion.y <= 0) return ExtrusionClass::Plan;
    return extrusion.z == -1 ? ExtrusionClass::PlanFromBelow : ExtrusionClass::General;
}

Matrix OcsToWcsMatrix(Point extrusion) {
    const ExtrusionClass kind = ClassifyExtrusion(extrusion);
    if (kind == ExtrusionClass::Plan) return {};
    // The exact -UnitZ replaces an extrusion with slight x and y parts, so that these don't enter
    // the matrix.
    return OcsMatrixFromAxes(ArbitraryAxis(kind == ExtrusionClass::PlanFromBelow ? -UnitZ : extrusion));
}

OcsPlacement MatrixToOcs(const Matrix& m) {
    const double handedness = det3(MatrixRow(m, 0), MatrixRow(m, 1), MatrixRow(m, 2)) < -Fuzz ? -1 : 1;
    // A mirroring matrix has its z axis reversed here and gets a negative z scale in return. A z
    // axis of no length falls back to UnitZ.
    const Point normal = unitvec(mat_zaxis(m) * handedness).value_or(UnitZ);
    // The axes are perpendicular unit vectors, so the transpose is the inverse.
    const Matrix inOcs = m * transpose(OcsMatrixFromAxes(ArbitraryAxis(normal)));
    const Point lengths = AxisLengths(inOcs);
    return {normal, mat_origin(inOcs), mat_rotangle(inOcs), AtZ(lengths, lengths.z * handedness)};
}

OcsPlacement MatrixToInsert(const Matrix& m) {
    if (det3(MatrixRow(m, 0), MatrixRow(m, 1), MatrixRow(m, 2)) >= -Fuzz) return MatrixToOcs(m);
    // Mirroring x beforehand cancels the mirror in m, and the negated x scale puts it back. A
    // matrix that only reverses x gives rotation 0 and scales (-1,1,1).
    OcsPlacement placement = MatrixToOcs(setscale({-1, 1, 1}) * m);
    placement.scales.x = -placement.scales.x;
    return placement;
}

TextFrame CalcTextFrame(const Matrix& textMatrix) {
    const bool liesFlat = IsVertical(mat_zaxis(textMatrix), Fuzz);
    return {mat_origin(textMatrix), AxisLengths(textMatrix), liesFlat ? mat_rotangle(textMatrix) : 0};
}

}  // namespace zk
