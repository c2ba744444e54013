// Transforming by any matrix the kinds that can only be drawn in plan.
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/transforms/dimension_transforms.h"
#include "kernel/derived/transforms/followers.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/derived/transforms/transforms.h"

namespace zk {
namespace {

// TransformEntityByKind sees to the attributes and the hatch itself, so TransformEntity must leave
// them alone.
constexpr TransformOptions GeometryAlone{.attributes = false, .hatch = Hatch::Stays};

// The new sweep runs anticlockwise even after a mirror.
void ArcTransform(TEntityRec& ent, const Matrix& matrix) {
    ArcPart& arc = ent.arc;
    arc.centre = xform_xy(arc.centre, matrix);
    // Takes the mean scale, so an arc stays circular even if the matrix stretches unevenly.
    arc.radius *= mat_avgscale(matrix);
    MapElevations(arc, matrix);
    if (ent.kind == EntityKind::Circle) return;

    const Sweep old = fixangs({arc.startAngle, arc.endAngle});
    const double half = (old.end - old.start) / 2;
    // Only the middle direction goes through the matrix, and half the sweep is laid off on each
    // side of it. An arc from 0 to 90 degrees mirrored in the x axis has its middle go from 45 to
    // -45, so it starts at -90, wrapped, and ends 90 degrees further on.
    arc.startAngle = WrapAngle(TransformAngle(old.start + half, matrix) - half);
    arc.endAngle = arc.startAngle + 2 * half;
}

void EllipseTransform(TEntityRec& ent, const Matrix& matrix) {
    // An ellipse that already has a matrix of its own just takes the new one on top; its plan
    // values stay as they are.
    if (!mat_isident(ent.matrix)) {
        ent.matrix *= matrix;
        return;
    }
    EllipsePart& ellipse = ent.ellipse;
    ellipse.centre = xform_xy(ellipse.centre, matrix);
    // Both radii are scaled along the old axes, so this has to come before the rotation is
    // replaced.
    ellipse.radii.x *= vec_len(TransformVector(sincos(1, ellipse.rotation), matrix));
    ellipse.radii.y *= vec_len(TransformVector(sincos(1, ellipse.rotation + HalfPi), matrix));
    ellipse.rotation = WrapAngle(TransformAngle(ellipse.rotation, matrix));
    MapElevations(ellipse, matrix);
    if (!mat_mirrors(matrix)) return;

    // A mirror reverses the sense of the angles, so they change sign and the ends change places: 0
    // to 90 degrees becomes -90 to 0.
    const Sweep mirrored = fixangs({-ellipse.endAngle, -ellipse.startAngle});
    ellipse.startAngle = mirrored.start;
    ellipse.endAngle = mirrored.end;
}

void CurveTransform(CurvePart& curve, const Matrix& matrix) {
    for (Point& point : curve.Points()) point = xform_2d(point, matrix);
    MapElevations(curve, matrix);
}

// As an enlargement, a rotation and a move, which take the visible attributes along.
void TransformInSteps(TEntityRec& ent, const Matrix& matrix) {
    const MatrixParts parts = MatrixScaleRotation(matrix);
    // Enlarging and rotating are both done about the origin, so the move can come last and be the
    // matrix's own offset. The hatch stays in each step, because HatchFollow deals with it once at
    // the end.
    EnlargeEntity(ent, {}, setpoint(mat_avgscale(matrix)), Hatch::Stays);
    RotateEntity(ent, {}, parts.angle, Hatch::Stays);
    MoveEntity(ent, parts.origin, Hatch::Stays);
}

bool WouldReadUpsideDown(const TEntityRec& ent, const Matrix& matrix) {
    const auto text = GetTextPlacement(ent);
    // An entity without a text placement never counts as upside down.
    return text && ang_upsidedown(text->angle + mat_rotangle(matrix));
}

void TextTransform(TEntityRec& ent, const Matrix& matrix, const ByKindOptions& options) {
    const bool mirrors = mat_mirrors(matrix);
    // The text takes the matrix on top of its own, without being laid out anew, if it already has
    // one or if it is mirrored and no layout is wanted.
    if (!mat_isident(ent.matrix) || (mirrors && !options.layOutTexts)) {
        ent.matrix *= matrix;
    } else if (options.keepReadable && (mirrors || HasFixedAngle(ent))) {
        // Read before the transform changes it. A text of fixed angle gets its old angle back, or
        // 0 after a mirror.
        const double kept = mirrors ? 0 : ent.text.angle;
        TransformTextEntity(ent, matrix);
        if (HasFixedAngle(ent)) ent.text.angle = kept;
    } else if (options.keepReadable && options.layOutTexts && WouldReadUpsideDown(ent, matrix)) {
        TransformTextKeepReadable(ent, matrix);
    } else {
        TransformTextFreely(ent, matrix);
    }
}

void TextObjectTransform(TEntityRec& ent, const Matrix& matrix, const ByKindOptions& options) {
    if (!options.layOutTexts || !GetTextPlacement(ent)) return TransformEntity(ent, matrix, GeometryAlone);
    if (mat_mirrors(matrix)) return TransformTextEntity(ent, matrix);
    TransformTextKeepReadable(ent, matrix);
}

// False for an entity that only TransformInSteps can serve.
bool TransformGeometry(TEntityRec& ent, const Matrix& matrix, const ByKindOptions& options) {
    // The order of the tests counts: a kind that TransformEntity can handle never reaches the
    // special cases below.
    if (EntKindTranOk(ent.kind)) {
        TransformEntity(ent, matrix, GeometryAlone);
    } else if (ent.kind == EntityKind::Line) {
        ent.line = {xform_pnt(ent.line.from, matrix), xform_pnt(ent.line.to, matrix)};
    } else if (IsArcKind(ent.kind)) {
        ArcTransform(ent, matrix);
    } else if (ent.kind == EntityKind::Ellipse) {
        EllipseTransform(ent, matrix);
    } else if (IsCurveKind(ent.kind)) {
        CurveTransform(ent.curve, matrix);
    } else if (IsTextKind(ent.kind)) {
        TextTransform(ent, matrix, options);
    } else if (ent.kind == EntityKind::Dimension && mat_mirrors(matrix)) {
        // Only a mirrored dimension is handled here; otherwise it falls through and is transformed
        // in steps.
        MirrorDimension(ent, matrix);
        ent.keepReadable = options.layOutTexts;
    } else if (IsTextObjectKind(ent.kind) && options.keepReadable &&
               (mat_mirrors(matrix) || WouldReadUpsideDown(ent, matrix))) {
        TextObjectTransform(ent, matrix, options);
    } else {
        return false;
    }
    return true;
}

bool CanBeReversed(EntityKind kind) {
    return EntKindIsSolid(kind) || IsOneOf(kind, EntityKind::SymbolRef, EntityKind::XRef, EntityKind::MeshSurface);
}

}  // namespace

void TransformEntityByKind(TEntityRec& ent, const Matrix& matrix, ByKindOptions options) {
    if (TransformGeometry(ent, matrix, options)) {
        // TransformInSteps has already taken the attributes along, so doing it in the other branch
        // too would move them twice.
        if (options.followers) TransformVisibleAttributes(ent, matrix);
    } else {
        TransformInSteps(ent, matrix);
        ent.keepReadable = options.layOutTexts;
    }
    if (options.followers) HatchFollow(ent, matrix);
    // Set after the transform, and only for kinds that can be reversed; without keepReadable the
    // old value stays.
    if (options.keepReadable && CanBeReversed(ent.kind)) ent.reversed = options.reversed;
}

}  // namespace zk
