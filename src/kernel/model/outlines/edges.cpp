/*
 * Breaks an entity into straight segments and hands each to a visitor as it is found. ForEachEdge
 * picks the route by kind: curved kinds become chords first, while straight ones pass as edges
 * with an optional raised copy, which VisitFrame turns into base, top and risers. Shapes worked
 * out in their own coordinates go through a matrix on the way out. A polyline calls ForEachEdge
 * again for its segments.
 */
#include "kernel/model/outlines/edges.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/curves/curves.h"
#include "geometry/regions/polygons.h"
#include "geometry/scalar.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/outlines/round_outline.h"
#include "kernel/model/polylines/voids.h"

namespace zk {
namespace {

constexpr double LeastHeight = 1e-5;
constexpr int BezierChords = 20;
constexpr int BSplineChords = 25;

using EdgeVisitor = FunctionRef<void(const ExtrudedEdge&)>;

Segment Moved(const Segment& segment, Point by) { return {segment.from + by, segment.to + by}; }

// The closing edge comes first.
void VisitLoop(std::span<const Point> vertices, std::optional<Point> extrusion, EdgeVisitor visit) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Four vertices give the edges 3, 0, 1, 2. The size is added before 1 is taken away,
        // because the unsigned index would wrap at 0.
        const Segment edge = EdgeOf(vertices, (i + vertices.size() - 1) % vertices.size());
        visit({edge, extrusion ? std::optional(Moved(edge, *extrusion)) : std::nullopt});
    }
}

void VisitPolygon(const TEntityRec& ent, EdgeVisitor visit) {
    std::optional<Point> extrusion;
    // The reference point is where the first vertex lands on the other face, so the difference
    // moves every edge, those of the voids included.
    if (ent.kind == EntityKind::Slab) extrusion = ent.polygon.reference - ent.polygon.vertices[0];
    VisitLoop(ent.polygon.Vertices(), extrusion, visit);
    for (const TEntityRec& hole : Voids(ent)) VisitLoop(hole.polygon.Vertices(), extrusion, visit);
}

void VisitBlock(const BlockPart& block, EdgeVisitor visit) {
    const auto [a, b, c, d] = block.corners;
    // The fourth base corner follows from the other three: a (0,0,0), b (4,0,0) and c (0,3,0) give
    // (4,3,0).
    const std::array base{a, b, b + c - a, c};
    const Point rise = d - a;
    for (const Point by : {Point{}, rise}) {
        // Sent without a top, so that each of the twelve edges comes once; as extruded edges,
        // neighbours would both bring the riser they share.
        for (std::size_t i = 0; i < base.size(); ++i) visit({Moved(EdgeOf(base, i), by)});
    }
    for (const Point corner : base) visit({{corner, corner + rise}});
}

void VisitFrame(const ExtrudedEdge& edge, SegmentVisitor visit) {
    visit(edge.base);
    if (!edge.top) return;
    visit({edge.base.from, edge.top->from});
    visit(*edge.top);
    visit({edge.top->to, edge.base.to});
}

void VisitPath(std::span<const Point> path, SegmentVisitor visit) {
    for (std::size_t i = 1; i < path.size(); ++i) visit({path[i - 1], path[i]});
}

auto Through(const Matrix& matrix, SegmentVisitor visit) {
    // The matrix is held by reference and must outlive the returned visitor.
    return [&matrix, visit](const Segment& edge) { visit({xform_pnt(edge.from, matrix), xform_pnt(edge.to, matrix)}); };
}

void VisitDimension(const DrawPipe& pipe, const TEntityRec& ent, SegmentVisitor visit) {
    const DimensionPoints at = ShownDimensionPoints(*ent.drawing, pipe, ent);
    visit({at.firstFoot, at.secondFoot});
    if (!ent.dim.dimse1) visit({at.firstExtensionStart, at.firstExtensionEnd});
    if (!ent.dim.dimse2) visit({at.secondExtensionStart, at.secondExtensionEnd});
}

}  // namespace

void ForEachRingEdge(const RoundOutline& outline, SegmentVisitor visit) {
    const std::vector<double> directions = ChordDirections(outline.sweep, outline.divisions);
    std::vector<Point> previous;
    for (const Circle& ring : outline.rings) {
        std::vector<Point> points;
        for (const double direction : directions) points.push_back(PointOn(ring, direction));
        // A pole has no chords of its own, but its points are still kept, for the meridians to end
        // in.
        if (!IsPole(ring)) VisitPath(points, visit);
        if (!IsPole(ring) && outline.closed) visit({points.back(), points.front()});
        // The rings share their directions, so equal indices lie on one meridian. At the first
        // ring previous is empty and nothing is joined.
        for (std::size_t i = 0; i < previous.size(); ++i) visit({points[i], previous[i]});
        previous = std::move(points);
    }
}

ExtrudedEdge Upright(const Segment& edge, double baseZ, double topZ) {
    const auto at = [&](double z) { return Segment{AtZ(edge.from, z), AtZ(edge.to, z)}; };
    return {at(baseZ), std::abs(topZ - baseZ) > LeastHeight ? std::optional(at(topZ)) : std::nullopt};
}

void ForEachStraightEdge(const TEntityRec& ent, EdgeVisitor visit) {
    // The heights of the ends are read as base and top, not as a slope: (0,0,0) to (5,0,3) gives
    // an edge 5 long with its copy 3 higher.
    if (ent.kind == EntityKind::Line) visit(Upright({ent.line.from, ent.line.to}, ent.line.from.z, ent.line.to.z));
    if (ent.kind == EntityKind::Line3d) visit({{ent.line.from, ent.line.to}});
    if (ent.kind == EntityKind::Block) VisitBlock(ent.block, visit);
    if (IsOneOf(ent.kind, EntityKind::Polygon, EntityKind::Slab)) VisitPolygon(ent, visit);
}

std::vector<Point> CurvePath(const DrawPipe& pipe, const TEntityRec& curve) {
    const CurvePart& part = curve.curve;
    // A factor that converts to 0 still gives 20 or 25 chords; a factor of 2 gives 40 or 50.
    const int fineness = std::max<int>(1, real_to_int16(pipe.divisionFactor));
    std::vector<Point> path = curve.kind == EntityKind::Bezier
                                  ? BezierPoints(part.Points(), BezierChords * fineness)
                                  : BSplinePoints(part.Points(), part.order, BSplineChords * fineness);
    for (Point& p : path) p.z = part.baseZ;
    return path;
}

std::vector<Point> ContourPath(const ContourPart& contour) {
    const std::span<const Point> points = contour.Points();
    ContourShape shape{.closed = contour.ends == ContourEnds::Closed,
                       .tension = contour.stiffness,
                       .chordsPerSpan = contour.divisions};
    if (contour.ends == ContourEnds::Tangent && !points.empty()) {
        // Both tangents are stored as points, and the differences run along the curve: a first
        // point (0,0) with startTangent (-1,0) gives (1,0).
        shape.tangents = EndTangents{points.front() - contour.startTangent, contour.endTangent - points.back()};
    }
    return ContourPoints(points, shape);
}

void ForEachEdge(const DrawPipe& pipe, const TEntityRec& ent, SegmentVisitor visit) {
    if (IsRoundKind(ent.kind)) {
        const RoundOutline outline = RoundOutlineOf(pipe, ent);
        ForEachRingEdge(outline, Through(outline.placement, visit));
    } else if (IsCurveKind(ent.kind)) {
        VisitPath(CurvePath(pipe, ent),
                  [&](const Segment& chord) { VisitFrame(Upright(chord, ent.curve.baseZ, ent.curve.heightZ), visit); });
    } else if (IsTextKind(ent.kind)) {
        VisitLoop(TextFrame(*ent.drawing, pipe, ent), {}, [&](const ExtrudedEdge& side) { visit(side.base); });
    } else if (ent.kind == EntityKind::Dimension) {
        VisitDimension(pipe, ent, visit);
    } else if (ent.kind == EntityKind::Contour) {
        VisitPath(ContourPath(ent.contour), Through(ent.matrix, visit));
    } else if (ent.kind == EntityKind::Polyline) {
        ForEachPolylineSegment(ent, [&](const TPolyvertRec& vertex) {
            // The segment is broken up by the rules of its own kind, and the polyline's matrix is
            // applied last.
            ForEachEdge(pipe, SegmentEntity(ent, vertex), Through(ent.matrix, visit));
        });
    } else {
        ForEachStraightEdge(ent, [&](const ExtrudedEdge& edge) { VisitFrame(edge, visit); });
    }
}

}  // namespace zk
