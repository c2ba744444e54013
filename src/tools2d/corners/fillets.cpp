/*
 * Rounds off corners between two lines, two walls, a line and a curve, or two curves. Each
 * function works out the fillet from copies of the records, adds the new figure to the current
 * layer and only then trims the joined entities. That order matters: when there is no solution or
 * the layer refuses the figure, the function returns before any end is moved. The radius and the
 * trim switch are read from the current drawing variables at each call.
 */
#include "tools2d/corners/fillets.h"

#include <cmath>

#include "arch/walls/wall.h"
#include "arch/walls/wall_ends.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/selection/editing.h"
#include "geometry/angles.h"
#include "geometry/plan/corners.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/corners/corner_entities.h"
#include "tools2d/corners/messages.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

// Only FilletLineArc tests this limit.
constexpr double LargestFillet = 1e8;
constexpr double TangentSlack = 0.1;

const CleanupVars& Cleanup() { return CurrentVars().cleanup; }

lgl_addr CurrentLayer() { return CurrentVars().layers.current; }

// Adds the arc to the current layer and draws it. False when the layer refuses it.
bool AddArc(const Arc& arc, double baseZ, double topZ, const TEntityStyleRec& style) {
    TEntityRec ent = InitArcEntity(arc);
    ent.arc.baseZ = baseZ;
    ent.arc.heightZ = topZ;
    if (!AddEntityToLayer(ent, style, CurrentLayer())) return false;
    FinishNewFigure(ent);
    return true;
}

// A wall along the fillet, otherwise a copy of the first wall. It runs on in the direction of the first wall, so that
// its faces lie on the same sides.
bool AddFilletWall(const TEntityRec& first, const Arc& arc, Point onFirst, bool firstRunsToCorner) {
    // The new wall must leave the first wall where that one ends, or arrive where it begins. If
    // the arc starts on the first wall but that wall runs away from the corner, the ends are
    // swapped. The bulge then changes sign too, say from 0.4 to -0.4, because the same arc is run
    // through backwards.
    const BulgeSegment segment = ArcToPvertBulge(arc);
    const bool startsOnFirst = distance2(segment.from, onFirst) < distance2(segment.to, onFirst);
    const bool forward = startsOnFirst == firstRunsToCorner;
    return AddWallLike(first, forward ? segment.from : segment.to, forward ? segment.to : segment.from,
                       forward ? segment.bulge : -segment.bulge, false, GetEntityStyle(first));
}

}  // namespace

// The kind of the first entity decides for both, so the caller must pass two lines or two walls.
// Walls are compared by style name before anything is computed.
void LineLineFillet(const TEntityRec& first, const TEntityRec& second, Point pick1, Point pick2) {
    const bool walls = first.kind == EntityKind::Wall;
    if (walls) {
        TZKWalls* wall1 = WallOf(first);
        TZKWalls* wall2 = WallOf(second);
        if (!wall1 || !wall2) return;
        if (wall1->GetStyleName() != wall2->GetStyleName()) return wrterri(msg::WallStylesDiffer);
    }
    const auto line1 = CornerLineOf(first, pick1);
    const auto line2 = CornerLineOf(second, pick2);
    if (!line1 || !line2) return;
    const auto corner = LineCorner(line1->line, line2->line, pick1, pick2, CurrentView(CurrentDrawing()).pixsize_sq());
    if (!corner) {
        if (corner.error() == CornerFault::Parallel) wrterri(msg::NoCorner);
        return;
    }
    const double radius = Cleanup().filletRadius;
    const auto fillet = LineLineFilletGeometry(line1->line, line2->line, *corner, radius);
    if (!fillet) return wrterri(msg::NoCorner);

    // The geometry may hold tangent points without an arc. Nothing is added then, and trimming
    // alone brings the two ends to those points.
    if (fillet->arc) {
        // Between lines the arc takes style and heights from the first line, while the other arc
        // functions that follow take them from the current variables or from a chosen source.
        const bool added = walls ? AddFilletWall(first, *fillet->arc, fillet->tangent[0], corner->keepsStart[0])
                                 : AddArc(*fillet->arc, first.line.from.z, first.line.to.z, GetEntityStyle(first));
        StopGroupOnLayer(CurrentLayer());
        // Without the arc the ends must stay where they are, or a gap would be left at the corner.
        if (!added) return;
    }
    if (!Cleanup().trimCorners) return;
    MoveFreeEnd(first, *line1, corner->keepsStart[0], fillet->tangent[0]);
    MoveFreeEnd(second, *line2, corner->keepsStart[1], fillet->tangent[1]);
}

// The geometry is worked out against the full circle of the curve. The sweep of an arc comes in
// only afterwards, when its end is moved.
void LineArcFillet(const TEntityRec& line, const TEntityRec& curve, Point linePick, Point curvePick) {
    const Segment segment = LineOf(line);
    const Arc arc = ArcOf(curve);
    const auto fillet = LineArcFilletGeometry(segment, arc.circle, linePick, curvePick, Cleanup().filletRadius);
    if (!fillet) return wrterri(msg::NoCorner);
    const ElevationVars& z = CurrentVars().z;
    if (!AddArc(fillet->arc, z.base, z.height, CurrentVars().style)) return;

    if (Cleanup().trimCorners) {
        Segment trimmed = segment;
        // The end nearer to the pick stays and the other moves to the fillet. A line from (0, 0)
        // to (10, 0) picked at (2, 0), with the fillet touching at (7, 0), has squared distances 4
        // and 64, so its end moves to (7, 0). At equal distances the start stays.
        const bool pickNearStart = dist2sq(linePick, segment.from) <= dist2sq(linePick, segment.to);
        (pickNearStart ? trimmed.to : trimmed.from) = fillet->onLine;
        SetLineGeometry(line.addr, trimmed);
        if (curve.kind == EntityKind::Arc) {
            // The arc end closer to the touch point on the line is the one that moves, to the
            // angle at which the fillet touches the curve.
            const Segment ends = ArcEnds(arc);
            const double touch = WrapAngle(angle(arc.circle.centre, fillet->onCurve));
            Sweep sweep = arc.sweep;
            (dist2sq(ends.from, fillet->onLine) > dist2sq(ends.to, fillet->onLine) ? sweep.end : sweep.start) = touch;
            SetArcSweep(curve.addr, fixangs(sweep));
        }
    }
}

void AddArcArcFillet(const TEntityRec& first, const TEntityRec& second, Point pick1, Point reference, Point pick2) {
    (void)reference;  // the picks alone judge which fillet is meant
    const auto fillet =
        ArcArcFillet(ArcOf(first), ArcOf(second), pick1, pick2, Cleanup().filletRadius, PixelTolerance());
    // A radius too wide for the two curves has its own message; the other faults share the general
    // one.
    if (!fillet) {
        wrterri(fillet.error() == ArcFilletFault::TooWide ? msg::FilletTooWide : msg::NoCorner);
        return;
    }
    const ElevationVars& z = CurrentVars().z;
    if (!AddArc(fillet->arc, z.base, z.height, CurrentVars().style)) return;
    if (!Cleanup().trimCorners) return;
    // Circles stay whole; only arcs take the sweep worked out for them, in the same order as the
    // arguments.
    if (first.kind == EntityKind::Arc) SetArcSweep(first.addr, fillet->trimmed[0]);
    if (second.kind == EntityKind::Arc) SetArcSweep(second.addr, fillet->trimmed[1]);
}

// Writes no message itself, but tells the caller by its outcome why no fillet came about.
FilletOutcome FilletLineArc(const TEntityRec& line, const TEntityRec& curve, Point linePick, Point curvePick,
                            LineCurveFilletOptions options) {
    const double radius = Cleanup().filletRadius;
    const double pixel = PixelTolerance();
    if (radius > LargestFillet) return FilletOutcome::RadiusTooLarge;
    // A radius smaller than one pixel is refused, one of exactly a pixel is accepted. The limit
    // thus depends on the current view.
    if (pixel > radius) return FilletOutcome::RadiusTooSmall;

    const Arc arc = ArcOf(curve);
    const LineCurveFilletInput input{LineOf(line), arc.circle, linePick, curvePick, radius, options.circle, pixel};
    const auto fillet = LineCurveFilletGeometry(input);
    if (!fillet) return FilletOutcome::NoFit;

    // Style and heights come from the same entity, so the fillet matches either the line or the
    // curve in both.
    const TEntityRec& source = options.styleFromLine ? line : curve;
    const double baseZ = options.styleFromLine ? line.line.from.z : curve.arc.baseZ;
    const double topZ = options.styleFromLine ? line.line.to.z : curve.arc.heightZ;
    TEntityRec made = options.circle ? InitEntity(EntityKind::Circle) : InitArcEntity({fillet->circle, fillet->sweep});
    // The blank circle record has no geometry yet, so centre and radius are set here for both
    // kinds.
    made.arc.centre = fillet->circle.centre;
    made.arc.radius = fillet->circle.radius;
    made.arc.baseZ = baseZ;
    made.arc.heightZ = topZ;
    if (!AddEntityToLayer(made, GetEntityStyle(source), CurrentLayer())) return FilletOutcome::Made;
    FinishNewFigure(made);

    // A whole circle ends neither entity, so nothing is trimmed to it.
    if (options.circle || !Cleanup().trimCorners) return FilletOutcome::Made;
    const LineCurveTrim trim = LineCurveFilletTrim(input, *fillet, arc.sweep.start);
    Segment segment = LineOf(line);
    if (trim.lineEnd) {
        Point& end = *trim.lineEnd == 0 ? segment.from : segment.to;
        end = AtZ(fillet->onLine, end.z);
    }
    // Stored even when trim.lineEnd is empty, because the caller may have passed a record already
    // brought to the crossing, and this is where that change reaches the drawing.
    SetLineGeometry(line.addr, segment);
    if (curve.kind == EntityKind::Arc) {
        // Starts from the sweep in the record passed in, so an arc that the caller cut at the
        // crossing keeps that cut at its other end.
        Sweep sweep = arc.sweep;
        (trim.curveStart ? sweep.start : sweep.end) = trim.curveAngle;
        SetArcSweep(curve.addr, fixangs(sweep));
    }
    return FilletOutcome::Made;
}

bool LineTangentToArc(const TEntityRec& line, const TEntityRec& arc) {
    // The root is taken because the distance comes back squared. With radius 5 and a centre 5.08
    // from the line the difference is 0.08, which counts as touching; at 5.2 it does not.
    const double distance = std::sqrt(dis_from_line(line.line.from, line.line.to, arc.arc.centre));
    return std::abs(distance - arc.arc.radius) <= TangentSlack;
}

}  // namespace zk
