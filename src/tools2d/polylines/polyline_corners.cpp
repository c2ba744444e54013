/*
 * Rounds off or cuts one corner of a polyline by working out where its two sides must stop and
 * then rewriting the vertices there. CutPolylineCorner puts the two picked sides in chain order
 * with SharedCorner, computes tangent or cut points for the pair of side kinds, and checks that
 * they lie on the sides. The result travels as a Splice to Apply, the one place that writes.
 * Refusals are returned before Apply is called, so a refused cut leaves the drawing as it was.
 */
#include "tools2d/polylines/polyline_corners.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/plan/corners.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/corners/messages.h"
#include "tools2d/polylines/messages.h"
#include "tools2d/polylines/vertex_edits.h"

namespace zk {
namespace {

constexpr double ShortestPolylineSide = 1;  // drawing units
constexpr double LargestFillet = 1e8;
constexpr double TangentSlack = 0.1;

// A side marked as an arc but with bulge 0 counts as straight, since it has no circle. Ask this
// before PvertBulgeToArc.
bool IsArc(const TPolyvertRec& side) { return side.segment == SegmentKind::Arc && side.bulge != 0; }

Segment LineOf(const TPolyvertRec& side) { return {side.point, side.nextPoint}; }

// The bulge of an arc of the circle from one point to another, turning as the side did.
double BulgeOn(Point centre, Point from, Point to, bool anticlockwise) {
    double sweep = WrapAngle(angle(centre, to) - angle(centre, from));
    // Without the test for 0, two equal points would turn from an empty arc into a full circle.
    if (!anticlockwise) sweep = sweep == 0 ? 0 : TwoPi - sweep;
    const double bulge = std::tan(sweep / 4);
    return anticlockwise ? bulge : -bulge;
}

// The corner as the sides meet there: `into` arrives at the corner vertex, which `outOf` leaves.
struct Corner {
    TPolyvertRec into;
    TPolyvertRec outOf;
};

// The sides may be picked in either order; the result is always in chain order. In a closed
// polyline of two sides both orders match, and then side1 is taken as the one that arrives.
std::optional<Corner> SharedCorner(const PlineHit& side1, const PlineHit& side2) {
    const Neighbours around1 = NeighboursOf(side1);
    const Neighbours around2 = NeighboursOf(side2);
    const bool open = !side1.contour.Closed();
    // The vertex after the last one is the first again, but an open polyline has no side between
    // them, so that pair is no corner.
    if (around1.next.addr == around2.found.addr && !(open && around1.found.last)) {
        return Corner{around1.found, around2.found};
    }
    if (around2.next.addr == around1.found.addr && !(open && around2.found.last)) {
        return Corner{around2.found, around1.found};
    }
    return std::nullopt;
}

// What replaces the corner: where `into` now ends and `outOf` now begins, and the arc between them if any.
struct Splice {
    Point intoEnd;
    Point outOfStart;
    // Without a value no vertex is inserted, and then `intoEnd` and `outOfStart` must be the same
    // point, because one vertex serves both.
    std::optional<double> bridge;  // the bulge of the new side between them: 0 for a chamfer
};

double BridgeBulge(const Arc& fillet, Point from) {
    // The conversion describes the arc anticlockwise. If the outline enters at the other end it
    // runs the arc backwards, so the sign changes.
    const BulgeSegment forward = ArcToPvertBulge(fillet);
    const bool startsThere = dist2sq(forward.from, from) <= dist2sq(forward.to, from);
    return startsThere ? forward.bulge : -forward.bulge;
}

// Writes the splice into the outline: the side arriving at the corner ends earlier, and the corner vertex moves to
// where the side leaving it begins.
void Apply(const TEntityRec& stored, const Corner& corner, const Splice& splice) {
    // The stored record and both vertices are read afresh, so the edit builds on what the drawing
    // holds now. The old shape is erased before anything changes.
    TEntityRec polyline = GetEntityOrFail(stored.addr);
    EraseFromScreen(polyline, Redraw{LayerIsOn(polyline.layer)});
    Drawing& drawing = *polyline.drawing;
    ChainEnds& chain = polyline.polyline.vertices;
    TPolyvertRec into = DbPolyvertGetOrFail(drawing, corner.into.addr, chain.first);
    TPolyvertRec outOf = DbPolyvertGetOrFail(drawing, corner.outOf.addr, chain.first);

    // A shortened arc keeps its circle but needs a new bulge, since the old one belongs to the
    // longer chord. The circle comes from the side's old points and bulge, so this has to run
    // before `outOf.point` is moved.
    const auto keepTurn = [](TPolyvertRec& side, Point from, Point to) {
        if (!IsArc(side)) return;
        const BulgeArc arc = PvertBulgeToArc(side);
        side.bulge = BulgeOn(arc.circle.centre, from, to, side.bulge > 0);
    };
    keepTurn(into, into.point, splice.intoEnd);
    keepTurn(outOf, splice.outOfStart, outOf.nextPoint);
    outOf.point = AtZ(splice.outOfStart, outOf.point.z);
    // `into` keeps its own point; its side gets shorter because the vertex after it is now the
    // bridge or the moved corner.
    polyvert_update(into);
    polyvert_update(outOf);
    if (splice.bridge) {
        TPolyvertRec bridge = polyvert_init(drawing);
        // The new vertex stands where `into` stops and its side runs to `outOf`. With sides (0,0)
        // to (10,0) to (10,10) and chamfers of 2 and 3, it is put at (8,0) and the corner vertex
        // moves to (10,3).
        bridge.point = AtZ(splice.intoEnd, into.point.z);
        bridge.bulge = *splice.bridge;
        bridge.segment = *splice.bridge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
        polyvert_ins(bridge, into.addr, chain);
    }
    ent_update(polyline);
    DrawOnScreen(polyline, Redraw{LayerIsOn(polyline.layer)});
}

double ParallelTolerance() { return CurrentView(CurrentDrawing()).pixsize_sq(); }

// A side of the outline ends at the next vertex: a fillet or chamfer that met it beyond would turn the outline inside
// out.
bool TouchesWithinSides(const LineCornerResult& lines, const std::array<Point, 2>& tangent, double slack) {
    for (std::size_t side = 0; side < tangent.size(); ++side) {
        if (distance2(lines.corner, tangent[side]) > distance2(lines.corner, lines.kept[side]) + slack) return false;
    }
    return true;
}

// Gives the fillet routines a point on the side close to the corner, to tell them which of several
// possible fillets is wanted. Where none is found the corner itself is used.
Point NearCorner(const TPolyvertRec& side, Point corner) {
    if (!IsArc(side)) return PointNearJoint(LineOf(side), corner).value_or(corner);
    return PointNearJoint(PvertBulgeToArc(side).ToArc(), corner).value_or(corner);
}

}  // namespace

bool PickOnVoid(const TEntityRec& polyline, Point pick) {
    // Outline and voids are searched together, so the answer is about the one side that the search
    // returns.
    const auto hit = FindPlinSegmentAt(polyline, pick, SearchVoids::Yes);
    return hit && hit->contour.isVoid;
}

std::optional<Msg> CutPolylineCorner(const TEntityRec& polyline, const PlineHit& side1, Point pick1,
                                     const PlineHit& side2, Point pick2, CornerCut cut) {
    const auto corner = SharedCorner(side1, side2);
    if (!corner) return cut == CornerCut::Fillet ? msg::NoSharedCorner : msg::SecondSideOnVoid;
    const TPolyvertRec& into = corner->into;
    const TPolyvertRec& outOf = corner->outOf;
    const Point cornerPoint = outOf.point;
    // The picks, on the sides in the polyline's own coordinates; each on the side that it picked.
    const bool firstIsInto = side1.vertex.addr == into.addr;
    const Point pickInto = PlanePoint(polyline, firstIsInto ? pick1 : pick2);
    const Point pickOutOf = PlanePoint(polyline, firstIsInto ? pick2 : pick1);
    const CleanupVars& cleanup = CurrentVars().cleanup;
    const double pixel = CurrentView(CurrentDrawing()).pixsize_tol();

    // A chamfer comes in here even with an arc, so that the next line can refuse it. Everything
    // after this block deals with fillets that involve an arc.
    if (cut == CornerCut::Chamfer || (!IsArc(into) && !IsArc(outOf))) {
        if (cut == CornerCut::Chamfer && (IsArc(into) || IsArc(outOf))) return msg::ChamferNeedsStraightSides;
        const auto lines =
            LineCorner(LineOf(into), LineOf(outOf), pickInto, pickOutOf, ParallelTolerance(), ShortestPolylineSide);
        if (!lines) return lines.error() == CornerFault::Parallel ? std::optional(msg::NoCorner) : std::nullopt;
        if (cut == CornerCut::Chamfer) {
            // Each distance is stepped back from the corner along its own side, the first along
            // the arriving side whichever side was picked first.
            const Point onInto = lines->corner - sincos(cleanup.firstChamfer, lines->direction[0]);
            const Point onOutOf = lines->corner - sincos(cleanup.secondChamfer, lines->direction[1]);
            if (!TouchesWithinSides(*lines, {onInto, onOutOf}, pixel)) return msg::ChamferTooLong;
            // With both distances 0 the sides simply meet at the corner, and a bridge would be a
            // side of no length. With one of them 0 the cut still has a length and keeps its
            // bridge.
            const bool sharp = cleanup.firstChamfer == 0 && cleanup.secondChamfer == 0;
            Apply(polyline, *corner,
                  {onInto, sharp ? lines->corner : onOutOf, sharp ? std::nullopt : std::optional(0.0)});
            return std::nullopt;
        }
        const auto fillet = LineLineFilletGeometry(LineOf(into), LineOf(outOf), *lines, cleanup.filletRadius);
        if (!fillet) return msg::NoCorner;
        if (!TouchesWithinSides(*lines, fillet->tangent, pixel)) return msg::FilletTooLarge;
        // With no arc to insert, both sides are taken to the point where their lines meet.
        if (!fillet->arc) {
            Apply(polyline, *corner, {lines->corner, lines->corner, std::nullopt});
            return std::nullopt;
        }
        Apply(polyline, *corner,
              {fillet->tangent[0], fillet->tangent[1], BridgeBulge(*fillet->arc, fillet->tangent[0])});
        return std::nullopt;
    }

    if (IsArc(into) && IsArc(outOf)) {
        const Arc arcInto = PvertBulgeToArc(into).ToArc(), arcOutOf = PvertBulgeToArc(outOf).ToArc();
        const auto fillet = ArcArcFillet(arcInto, arcOutOf, NearCorner(into, cornerPoint),
                                         NearCorner(outOf, cornerPoint), cleanup.filletRadius, pixel);
        if (!fillet) return fillet.error() == ArcFilletFault::TooWide ? msg::FilletTooWide : msg::NoCorner;
        // A fillet may touch the full circle outside the part that the side covers: on a side from
        // 0 to 90 degrees, a touch at 120 degrees is refused.
        const auto onSide = [](const Arc& side, Point touch) {
            return betweenang(angle(side.circle.centre, touch), side.sweep);
        };
        if (!onSide(arcInto, fillet->touching[0]) || !onSide(arcOutOf, fillet->touching[1])) {
            return msg::FilletTooLarge;
        }
        Apply(polyline, *corner,
              {fillet->touching[0], fillet->touching[1], BridgeBulge(fillet->arc, fillet->touching[0])});
        return std::nullopt;
    }

    // A straight side and an arc.
    if (cleanup.filletRadius > LargestFillet) return msg::FilletTooLarge;
    if (pixel > cleanup.filletRadius) return msg::FilletTooSmall;
    // The earlier branches have returned for two lines and for two arcs, so exactly one side is
    // straight here.
    const bool lineIsInto = !IsArc(into);
    const TPolyvertRec& line = lineIsInto ? into : outOf;
    const TPolyvertRec& curve = lineIsInto ? outOf : into;
    const Circle circle = PvertBulgeToArc(curve).circle;
    // dis_from_line gives a squared distance, hence the root before it is compared with the
    // radius.
    const double off = std::sqrt(dis_from_line(line.point, line.nextPoint, circle.centre));
    // The line touches the circle instead of crossing it. With radius 5 and a distance of 4.95 the
    // difference is under 0.1, and the corner stays as it is, with no message.
    if (std::abs(off - circle.radius) < TangentSlack) return std::nullopt;
    const LineCurveFilletInput input{
        LineOf(line), circle, NearCorner(line, cornerPoint), NearCorner(curve, cornerPoint), cleanup.filletRadius,
        false,        pixel};
    const auto fillet = LineCurveFilletGeometry(input);
    if (!fillet) return msg::NoCorner;
    // The fillet's sweep has one end on the line and the other on the curve; the flag tells which
    // one lies on the curve.
    const double touchAngle = fillet->startOnCurve ? fillet->sweep.start : fillet->sweep.end;
    const Point onCurve = AtZ(pnt_polar(fillet->circle.centre, touchAngle, fillet->circle.radius), 0);
    const Point onLine = fillet->onLine;
    // The end of the straight side away from the corner, which depends on whether the line arrives
    // or leaves.
    const Point lineFarEnd = lineIsInto ? line.point : line.nextPoint;
    // The line is checked by length from the corner, with a pixel to spare, and the arc by the
    // angle of the touching point within its sweep.
    const bool onSides = distance2(cornerPoint, onLine) <= distance2(cornerPoint, lineFarEnd) + pixel &&
                         betweenang(angle(circle.centre, onCurve), PvertBulgeToArc(curve).ToArc().sweep);
    if (!onSides) return msg::FilletTooLarge;
    // The work above was sorted by line and curve; here the points go back into chain order, which
    // the Splice needs.
    const Point intoEnd = lineIsInto ? onLine : onCurve;
    const Point outOfStart = lineIsInto ? onCurve : onLine;
    Apply(polyline, *corner, {intoEnd, outOfStart, BridgeBulge({fillet->circle, fillet->sweep}, intoEnd)});
    return std::nullopt;
}

}  // namespace zk
