/*
 * Walks the segments of a polyline and turns one segment into chord ends or into a line or arc
 * entity. A vertex stands for the segment that runs from it to nextPoint, so the vertices that
 * ForEachPolylineSegment visits can go straight to ChordEnds or SegmentEntity.
 */
#include "kernel/model/outlines/polyline_outline.h"

#include <cmath>

#include "geometry/curves/curves.h"
#include "kernel/model/polylines/voids.h"

namespace zk {

// The bulge is the tangent of a quarter of the sweep: a bulge of 1 gives 4 * atan(1) = pi, a half
// circle.
double SweepAngle(const TPolyvertRec& vertex) { return 4 * std::atan(vertex.bulge); }

std::vector<Point> ChordEnds(const TPolyvertRec& vertex, int divisions) {
    if (!IsArcSegment(vertex)) return {vertex.nextPoint};
    const BulgeArc arc = PvertBulgeToArc(vertex);
    // The turns are measured without a sign, which the loop below puts back. The floor of 1e-6
    // keeps a tiny bulge from giving an empty sweep.
    const std::vector<double> turns = ChordDirections({0, std::max(std::abs(SweepAngle(vertex)), 1e-6)}, divisions);

    std::vector<Point> ends;
    // The first direction is the segment's start, which the result leaves out. The last is
    // replaced by the stored nextPoint, so that neighbouring segments meet without a rounding gap.
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) {
        const double direction = arc.sweep.start + (arc.anticlockwise ? turns[i] : -turns[i]);
        ends.push_back(pnt_polar(arc.circle.centre, direction, arc.circle.radius));
    }
    ends.push_back(vertex.nextPoint);
    return ends;
}

void ForEachPolylineSegment(const TEntityRec& polyline, FunctionRef<void(const TPolyvertRec&)> visit) {
    const auto visitChain = [&](const TEntityRec& owner) {
        for (const TPolyvertRec& vertex : Vertices(owner)) {
            // The last vertex holds the closing segment, which exists only if its own chain is
            // closed.
            if (!vertex.last || owner.polyline.closed) visit(vertex);
        }
    };
    visitChain(polyline);
    for (const TEntityRec& hole : Voids(polyline)) visitChain(hole);
}

TEntityRec SegmentEntity(const TEntityRec& polyline, const TPolyvertRec& vertex, ArcsAs arcs) {
    const double base = polyline.polyline.baseZ;
    const double top = polyline.polyline.heightZ;
    TEntityRec segment;
    segment.drawing = polyline.drawing;
    // An arc whose ends coincide becomes a line of no length in plan.
    if (arcs == ArcsAs::Arcs && IsArcSegment(vertex) && vertex.point != vertex.nextPoint) {
        const auto [circle, sweep] = PvertBulgeToArc(vertex).ToArc();
        segment.kind = EntityKind::Arc;
        segment.arc = {AtZ(circle.centre, base), circle.radius, sweep.start, sweep.end, base, top};
    } else {
        segment.kind = EntityKind::Line;
        segment.line = {AtZ(vertex.point, base), AtZ(vertex.nextPoint, top)};
    }
    return segment;
}

}  // namespace zk
