// Moving, rotating and enlarging. A kind with points and sizes of its own has those changed, so it needs no matrix.
#include "kernel/derived/transforms/motion.h"

#include "base/settings/preferences.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/matrix_repair.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/dimension_transforms.h"
#include "kernel/derived/transforms/followers.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/polyline.h"

namespace zk {
namespace {

// The hatch and the attributes are left out here because Apply deals with them itself after the
// geometry. Including them would move them twice.
void MoveAsWhole(TEntityRec& ent, const Motion& motion) {
    TransformEntity(ent, motion.matrix, {.attributes = false, .hatch = Hatch::Stays});
}

void MoveArc(TEntityRec& ent, const Motion& motion) {
    ArcPart& arc = ent.arc;
    arc.centre = motion.InPlan(arc.centre);
    arc.radius *= motion.factors.x;
    MapElevations(arc, motion.matrix);
    // Circles share the arc's centre and radius but stop here, as do arcs that are only moved or
    // enlarged: their angles stay as stored.
    if (ent.kind != EntityKind::Arc || !motion.Turns()) return;

    const Sweep sweep = fixangs({arc.startAngle, arc.endAngle});
    arc.startAngle = motion.Turned(sweep.start);
    // The end is derived from the new start and not wrapped by itself, so that the span survives.
    // A sweep from 350 to 370 degrees turned by 30 starts at 380, wrapped to 20, and ends at 40.
    arc.endAngle = arc.startAngle + (sweep.end - sweep.start);
}

void MoveCurve(CurvePart& curve, const Motion& motion) {
    for (Point& point : curve.Points()) point = motion.InPlan(point);
    MapElevations(curve, motion.matrix);
}

void MoveEllipse(TEntityRec& ent, const Motion& motion) {
    // Cleaning comes before the test, so that a matrix that cleans up to the identity lets the
    // ellipse's own fields be changed. Otherwise the matrix takes the whole motion and the fields
    // must stay, or it would count twice.
    ent.matrix = mat_clean(ent.matrix, MatrixCorrection{Prefs().matrixCorrection});
    if (!mat_isident(ent.matrix)) {
        ent.matrix *= motion.matrix;
        return;
    }
    EllipsePart& ellipse = ent.ellipse;
    ellipse.centre = motion.InPlan(ellipse.centre);
    ellipse.radii.x *= motion.factors.x;
    ellipse.radii.y *= motion.factors.y;
    ellipse.rotation = motion.Turned(ellipse.rotation);
    MapElevations(ellipse, motion.matrix);
}

void MoveText(TEntityRec& ent, const Motion& motion) {
    // A text with a matrix of its own takes the motion there, and its placement fields stay as
    // they are.
    if (IsTextKind(ent.kind) && !mat_isident(ent.matrix)) {
        ent.matrix *= motion.matrix;
        return;
    }
    std::optional<TextPlacement> text = GetTextPlacement(ent);
    if (!text) return MoveAsWhole(ent, motion);
    text->position = motion.InPlan(text->position);
    text->second = motion.InPlan(text->second);
    text->size *= motion.factors.x;
    text->angle = motion.Turned(text->angle);
    MapElevations(*text, motion.matrix);
    SetTextPlacement(ent, *text);
}

void MoveVertices(TEntityRec& polyline, const Motion& motion) {
    const bool mirrors = mat_mirrors(motion.matrix);
    for (const VertexRange& outline : Outlines(polyline)) {
        for (TPolyvertRec vertex : outline) {
            vertex.point = motion.InSpace(vertex.point);
            // The sign of a bulge tells to which side the segment curves, and a mirroring matrix,
            // such as one with a single negative factor, swaps the sides.
            if (mirrors) vertex.bulge = -vertex.bulge;
            // The loop works on a copy of each vertex, so the change has to be written to the
            // store here.
            polyvert_update(vertex);
        }
    }
    MapElevations(polyline.polyline, motion.matrix);
}

void MovePolyline(TEntityRec& ent, const Motion& motion) {
    // Without a matrix the vertices take the motion. With one, TransformEntity multiplies it and
    // may fold it into the vertices, which leaves the identity.
    if (mat_isident(ent.matrix)) {
        MoveVertices(ent, motion);
    } else {
        MoveAsWhole(ent, motion);
        if (mat_isident(ent.matrix)) return;  // folding the matrix in has sized the arrowhead
    }
    if (motion.Scales()) ScaleArrowhead(ent, motion.MeanFactor());
}

void MoveGeometry(TEntityRec& ent, const Motion& motion) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line: ent.line = {motion.InSpace(ent.line.from), motion.InSpace(ent.line.to)}; break;
    case Circle:
    case Arc: MoveArc(ent, motion); break;
    case Bezier:
    case BSpline: MoveCurve(ent.curve, motion); break;
    case Ellipse: MoveEllipse(ent, motion); break;
    case Text:
    case AttribText:
    case PlainText: MoveText(ent, motion); break;
    case Dimension: MoveDimension(ent, motion); break;
    case Polyline: MovePolyline(ent, motion); break;
    default: MoveAsWhole(ent, motion);
    }
}

void Apply(TEntityRec& ent, const Motion& motion, Hatch hatch) {
    MoveGeometry(ent, motion);
    // The mean factor ignores signs: factors of -2 and 4 give 3.
    if (hatch == Hatch::Follows) HatchFollow(ent, motion.matrix, motion.turn, motion.MeanFactor());
    ChangeVisibleAttributes(ent, [&](AttribDisplay& display) {
        // Elevations change with a move or a turn, whereas an enlargement places attributes in
        // plan only.
        display.position = motion.Scales() ? motion.InPlan(display.position) : motion.InSpace(display.position);
        display.size *= motion.factors.x;
        display.angle = motion.Turned(display.angle);
    });
}

}  // namespace

// With no turn and factors of 1, angles and sizes keep their exact values.
void MoveEntity(TEntityRec& ent, Point by, Hatch hatch) { Apply(ent, {.matrix = settran(by)}, hatch); }

// The turn is passed beside the matrix because arcs, ellipses, texts and attributes add it
// straight to their angles. The two must agree.
void RotateEntity(TEntityRec& ent, Point centre, double angle, Hatch hatch) {
    Apply(ent, {.matrix = setrot_about(AtZ(centre, 0), Axis::Z, angle), .turn = angle}, hatch);
}

void EnlargeEntity(TEntityRec& ent, Point centre, Point factors, Hatch hatch) {
    Apply(ent, {.matrix = setscale_about(centre, factors), .factors = factors}, hatch);
}

}  // namespace zk
