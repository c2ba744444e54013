/*
 * Breaks entities down into points and hands each to a visitor with the matrix that places it and
 * a code for the sort of point. WalkWithContents supplies the entities, and one PointWalker splits
 * each by kind into edges, rings, frames or segments. Without snap settings in the pipe only
 * vertices go out; with them, the settings choose among ends, midpoints, offsets and divisions. A
 * Stop from the visitor is remembered and silences the rest of the walk.
 */
#include "kernel/model/walks/point_walk.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/curves.h"
#include "geometry/plan/bounds.h"
#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/outlines/round_outline.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {
namespace {

// The least length of one part when a side is divided for snapping.
constexpr double ShortestDivision = 1e-6;

// The rings of most round entities in a run, as the knobs of a run of doors, are cut alike.
thread_local KeptChordEnds keptChordEnds;

// Hands a visitor the points of one entity after another.
class PointWalker {
public:
    PointWalker(DrawPipe& pipe, Drawing& viewer, PointVisitor visit) : pipe_(pipe), viewer_(viewer), visit_(visit) {}

    Visit Walk(const TEntityRec& ent, const Matrix& matrix) {
        // The matrix starts anew for each entity, but `outcome_` carries over, so a Stop holds for
        // all that follow.
        matrix_ = matrix;
        WalkKind(ent);
        return outcome_;
    }

private:
    // Puts a further matrix in force for a scope.
    struct [[nodiscard]] Placing {
        // The points themselves stay in local coordinates. Only the matrix passed along with them
        // takes the placement in, and both it and the depth fall back when the scope ends.
        Placing(PointWalker& walker, const Matrix& placement)
            : matrix(walker.matrix_, placement * walker.matrix_),
              depth(walker.pipe_.xformDepth, walker.pipe_.xformDepth + 1) {}

        Override<Matrix> matrix;
        Override<int> depth;
    };

    void WalkKind(const TEntityRec& ent) {
        using enum EntityKind;
        if (IsRoundKind(ent.kind)) return WalkRound(ent);
        switch (ent.kind) {
        case Marker: return Offer(ent.marker.position);
        case Bezier:
        case BSpline: return OfferAll(ent.curve.Points());
        case MeshSurface: return OfferAll(ent.mesh.points);
        case Text:
        case AttribText: return WalkText(ent);
        case Dimension: return WalkDimension(ent);
        case Contour: return WalkContour(ent);
        case Polyline: return WalkPolyline(ent);
        case SymbolRef: return WalkSymbolOrigin(ent);
        default:
            if (!IsHiddenHatchLine(pipe_, ent)) ForEachStraightEdge(ent, [&](const auto& edge) { WalkEdge(edge); });
        }
    }

    void WalkText(const TEntityRec& ent) {
        // Exempt text switches the clip off for its own points; nothing here can switch on a clip
        // that was off.
        const Override clip(pipe_.view.clip.on, pipe_.view.clip.on && !ent.clipExempt);
        const std::array<Point, 4> frame = TextFrame(viewer_, pipe_, ent);
        OfferAll(frame);
        for (std::size_t i = 0; i < frame.size(); ++i) {
            const auto [from, to] = EdgeOf(frame, i);
            Offer(pnt_mean(from, to), PartCode::Midpoint);
        }
        // Two opposite corners give the centre of the frame.
        Offer(pnt_mean(frame[0], frame[2]), PartCode::Midpoint);
    }

    void WalkDimension(const TEntityRec& ent) {
        const DimensionPoints at = dimlin_points(ent.dim);
        OfferAll({{at.first, at.second, at.firstFoot, at.secondFoot}});
        if (Wants(PartCode::Midpoint)) OfferAll({{at.middle, at.lineMiddle}});
    }

    void WalkContour(const TEntityRec& ent) {
        const Placing placing(*this, ent.matrix);
        OfferAll(ent.contour.Points());
        if (ent.contour.ends == ContourEnds::Tangent) OfferAll({{ent.contour.startTangent, ent.contour.endTangent}});
    }

    void WalkPolyline(const TEntityRec& ent) {
        // Without vertices the whole polyline is passed over, its midpoints included.
        if (!Wants(PartCode::Vertex)) return;
        const Placing placing(*this, ent.matrix);
        const Override nesting(pipe_.nestDepth, pipe_.nestDepth + 1);
        const Override clip(pipe_.view.clip.on, pipe_.view.clip.on && !ent.clipExempt);
        ForEachPolylineSegment(ent, [&](const TPolyvertRec& vertex) {
            // Goes to WalkKind and not to Walk, which would reset the matrix and lose the
            // placement of the polyline.
            WalkKind(SegmentEntity(ent, vertex, pipe_.polyArcsAsArcs ? ArcsAs::Arcs : ArcsAs::Chords));
        });
    }

    void WalkSymbolOrigin(const TEntityRec& ent) {
        if (!pipe_.symOrigins || !SymbolOf(ent)) return;
        const Placing placing(*this, ent.matrix);
        // The origin is the zero point under the reference's matrix. Put skips the snap settings,
        // as `symOrigins` has already decided.
        Put({});
    }

    // Straight edges

    void WalkEdge(const ExtrudedEdge& edge) {
        OfferAll({{edge.base.from, edge.base.to}});
        if (edge.top) OfferAll({{edge.top->from, edge.top->to}});
        if (!pipe_.snap) return;

        std::vector<Segment> sides{edge.base};
        // An edge with a top becomes four sides: the bottom, the top and the two uprights between
        // them.
        if (edge.top) sides = {edge.base, *edge.top, {edge.base.from, edge.top->from}, {edge.base.to, edge.top->to}};
        const double offset = pipe_.snap->offset;
        for (const auto [from, to] : sides) {
            OfferAll({{proj_pnt(from, to, offset), proj_pnt(to, from, offset)}}, PartCode::OffsetFromEnd);
        }
        for (const auto [from, to] : sides) Offer(pnt_mean(from, to), PartCode::Midpoint);
        for (const auto [from, to] : sides) {
            const Point middle = pnt_mean(from, to);
            OfferAll({{proj_pnt(middle, from, offset), proj_pnt(middle, to, offset)}}, PartCode::OffsetFromMiddle);
        }
        // The top side and the second upright both end at the far top corner, and these two also
        // get a point at their very end.
        for (const Segment& side : sides) WalkDivisions(side, edge.top && side.to == edge.top->to);
    }

    void WalkDivisions(const Segment& side, bool withEnd) {
        const int divisions = std::min(pipe_.snap->divisions, MostSnapDivisions);
        // With 4 divisions a side must be longer than 4e-6. This keeps points that practically
        // coincide from going out.
        if (!Wants(PartCode::Division) || distance3(side.from, side.to) <= divisions * ShortestDivision) return;
        // With 4 divisions the points lie at 0.25, 0.5 and 0.75 of the side, and `withEnd` adds i
        // = 4, at 1. A count of 0 gives no pass at all, so nothing is divided by zero.
        for (int i = 1; i < divisions + withEnd; ++i) {
            Put(Lerp(side.from, side.to, static_cast<double>(i) / divisions), SnapDivisionCode(i, divisions));
        }
    }

    // Round kinds

    void WalkRound(const TEntityRec& ent) {
        using enum EntityKind;
        const bool conical = IsOneOf(ent.kind, Cone, TruncatedCone);
        // Both this check and the choice of divisions below ask EllipseIsPlain, which looks at the
        // matrix in force. They must run before Placing brings in the outline's own placement.
        if (!Wants(PartCode::Vertex) && NeedsVertexSnap(ent)) return;
        if (!Wants(PartCode::Vertex) && !Wants(PartCode::Midpoint) && conical) return;

        RoundOutline outline = RoundOutlineOf(pipe_, ent);
        if (ent.kind == Arc3d || (ent.kind == Ellipse && EllipseIsPlain())) outline.divisions = ArcChordCount(pipe_);
        const Placing placing(*this, outline.placement);

        // Cones hand out their marks even to a snap that wants midpoints only.
        if (conical || Wants(PartCode::Vertex)) PutAll(outline.marks);
        WalkRings(outline, conical || IsOneOf(ent.kind, Torus, Dome));
        if (pipe_.arcExtremes && IsRoundCurveKind(ent.kind)) WalkExtremes(outline);
    }

    // These yield nothing to a snap that wants no vertices.
    bool NeedsVertexSnap(const TEntityRec& ent) const {
        // Flat means without height: base and top lie within Fuzz of each other.
        const auto flat = [](const auto& part) { return std::abs(part.heightZ - part.baseZ) <= Fuzz; };
        if (IsArcKind(ent.kind)) return flat(ent.arc);
        if (ent.kind == EntityKind::Ellipse) return flat(ent.ellipse) && EllipseIsPlain();
        return IsOneOf(ent.kind, EntityKind::Arc3d, EntityKind::Cylinder);
    }

    // It is then walked like the circle that it is squeezed from.
    bool EllipseIsPlain() const {
        // A tilt counts only inside a container; at depth 0 the matrix is not examined.
        const bool tilted = pipe_.nestDepth > 0 && mat_tilted(matrix_);
        return pipe_.view.IsPlan() && !tilted && (pipe_.planShortcuts || pipe_.view.clip.on);
    }

    // Every ring takes its points in the same directions, whose unit vectors are worked out once for them all.
    void WalkRings(const RoundOutline& outline, bool startsAlways) {
        ChordEndsPlace place(keptChordEnds);
        const std::span<const Point> units = place.Ends().UnitsOfChords(outline.sweep, outline.divisions);
        const Circle* previous = nullptr;
        for (const Circle& ring : outline.rings) {
            // Puts the first point of the ring here because WalkChords offers only those after it.
            // Some kinds give this point even when no vertices are wanted.
            if (startsAlways || Wants(PartCode::Vertex)) Put(PointToward(ring, units.front()));
            // A ring that is a pole has no chords worth walking, but its start still goes out and
            // the meridians still run to it.
            if (!IsPole(ring)) WalkChords(ring, units, outline.closed);
            if (previous) WalkMeridians(*previous, ring, units);
            previous = &ring;
        }
    }

    void WalkChords(const Circle& ring, std::span<const Point> units, bool closed) {
        const Point start = PointToward(ring, units.front());
        Point from = start;
        for (const Point unit : units.subspan(1)) {
            if (outcome_ == Visit::Stop || !pipe_.KeepGoing()) return;
            const Point to = PointToward(ring, unit);
            Offer(to);
            Offer(pnt_mean(from, to), PartCode::Midpoint);
            from = to;
        }
        // The directions of a closed ring do not repeat the first one. With directions at 0, 90,
        // 180 and 270 degrees the loop gives three midpoints, and this adds the fourth, on the
        // chord back to the start.
        if (closed) Offer(pnt_mean(from, start), PartCode::Midpoint);
    }

    // Joins points of two neighbouring rings that lie in the same direction, which works because
    // all rings share `units`.
    void WalkMeridians(const Circle& from, const Circle& to, std::span<const Point> units) {
        if (!Wants(PartCode::Midpoint)) return;
        for (const Point unit : units)
            Put(pnt_mean(PointToward(from, unit), PointToward(to, unit)), PartCode::Midpoint);
    }

    // Where PointOn places it in the unit's direction.
    static Point PointToward(const Circle& ring, Point unit) { return ChordEnds::End(ring.centre, ring.radius, unit); }

    void WalkExtremes(const RoundOutline& outline) {
        // The directions depend on the full matrix, so this must run while the outline's placement
        // is in force.
        for (const double direction : ExtremeDirections(outline.sweep, matrix_)) {
            for (const Circle& ring : outline.rings) Offer(PointOn(ring, direction));
        }
    }

    // Handing over: Put does so in any case, and Offer only if the walk wants such points.

    bool Wants(PartCode code) const {
        if (!pipe_.snap) return code == PartCode::Vertex;
        const SnapVars& snap = *pipe_.snap;
        // An offset of practically zero would only repeat the end or the middle, so it counts as
        // switched off.
        const bool offsets = snap.offsetPoints && std::abs(snap.offset) > Fuzz;
        switch (code) {
        case PartCode::Vertex: return snap.endPoint;
        case PartCode::Midpoint: return snap.midPoint;
        case PartCode::OffsetFromEnd: return snap.endPoint && offsets;
        case PartCode::OffsetFromMiddle: return snap.midPoint && offsets;
        // Any code not named above is taken for a division, which covers those that
        // SnapDivisionCode makes.
        default: return snap.divisionPoints;
        }
    }

    void Put(Point point, PartCode code = PartCode::Vertex) {
        // The one place where the visitor is called. Since it falls silent after a Stop, loops
        // that do not check for one merely run out without effect.
        if (outcome_ == Visit::GoOn && !pipe_.Stopped()) outcome_ = visit_({point, matrix_, code});
    }
    void PutAll(std::span<const Point> points) {
        for (const Point point : points) Put(point);
    }
    void Offer(Point point, PartCode code = PartCode::Vertex) {
        if (Wants(code)) Put(point, code);
    }
    void OfferAll(std::span<const Point> points, PartCode code = PartCode::Vertex) {
        for (const Point point : points) Offer(point, code);
    }

    DrawPipe& pipe_;
    Drawing& viewer_;
    PointVisitor visit_;
    Matrix matrix_;
    Visit outcome_ = Visit::GoOn;
};

}  // namespace

void EntSegmentWalk(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix, PointVisitor visit) {
    // One walker serves the whole walk and shares the pipe with the walk of the contents, so it
    // sees the depth and clip of whatever container is open.
    PointWalker walker(pipe, *ent.drawing, visit);
    WalkWithContents(pipe, ent, matrix, [&](const TEntityRec& part, const Matrix& m) { return walker.Walk(part, m); });
}

void GrowByWalkedPoints(Box& box, DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix) {
    const auto grow = [&](const WalkedPoint& at) {
        box.Grow(at.Placed());
        return Visit::GoOn;
    };
    // An entity that holds nothing to walk into is all that the walk of its contents would visit, if the pipe goes on.
    using enum EntityKind;
    if (IsObjectEntityKind(ent.kind) || IsOneOf(ent.kind, SymbolRef, XRef))
        return EntSegmentWalk(pipe, ent, matrix, grow);
    // Checks the pipe first, as the walk of the contents would have done.
    if (!pipe.Stopped()) PointWalker(pipe, *ent.drawing, grow).Walk(ent, matrix);
}

// Takes the pipe by value, so a break code set during the walk stays in this copy.
std::vector<Point> WalkedPoints(DrawPipe pipe, const TEntityRec& ent) {
    std::vector<Point> points;
    EntSegmentWalk(pipe, ent, {}, [&](const WalkedPoint& at) {
        points.push_back(at.Placed());
        return Visit::GoOn;
    });
    return points;
}

}  // namespace zk
