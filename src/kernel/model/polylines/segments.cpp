/*
 * Converts between the segment of a vertex and the lines, arcs and markers that cover the same
 * points, and measures distances to it. The arithmetic is in PvertBulgeToArc and ArcToPvertBulge;
 * the conversions of whole entities and the distance functions rest on these two.
 */
#include "kernel/model/polylines/segments.h"

#include <cmath>
#include <limits>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {

// A clockwise segment covers the same points as the anticlockwise arc from its end back to its
// start, hence the swap.
Arc BulgeArc::ToArc() const { return {circle, anticlockwise ? sweep : fixangs({sweep.end, sweep.start})}; }

BulgeArc PvertBulgeToArc(Point from, Point to, double bulge) {
    const Point chord = AtZ(to - from, 0);
    // Bulge 0.414, a quarter circle, gives 0.83 / 1.66 = 0.5: the centre lies half a chord to the
    // left, and the radius is 0.707 chords. Bulge 1, a half circle, gives 0. Between -1 and 0 the
    // centre is on the right.
    const double offset = (1 - bulge * bulge) / (4 * bulge);  // of the centre to the left of the chord, in chords
    const Point centre = from + 0.5 * chord + offset * Point{-chord.y, chord.x};
    const double radius = vec_len(chord) * std::sqrt(offset * offset + 0.25);
    return {{centre, radius}, fixangs({angle(centre, from), angle(centre, to)}), bulge > 0};
}

BulgeSegment ArcToPvertBulge(const Arc& arc, Turn turn) {
    const auto [centre, radius] = arc.circle;
    const auto [start, end] = fixangs(arc.sweep);
    double bulge = std::abs(std::tan((end - start) / 4));
    // The rest of the circle has the reciprocal bulge, since tan(90 degrees - a) = 1 / tan(a):
    // 0.414 becomes -2.414. An empty sweep stays 0, because the division would make it infinite.
    if (turn == Turn::Clockwise) bulge = bulge == 0 ? -0.0 : -1 / bulge;
    return {pnt_polar(centre, start, radius), pnt_polar(centre, end, radius), bulge};
}

TEntityRec polyvert2ent(const TPolyvertRec& vertex) {
    if (vertex.segment != SegmentKind::Arc) {
        TEntityRec line = DbInitEntity(*vertex.drawing, EntityKind::Line);
        line.line = {vertex.point, vertex.nextPoint};
        return line;
    }
    const auto [circle, sweep] = PvertBulgeToArc(vertex).ToArc();
    TEntityRec arc = DbInitEntity(*vertex.drawing, EntityKind::Arc);
    arc.arc = {circle.centre, circle.radius, sweep.start, sweep.end, vertex.nextPoint.z, vertex.nextPoint.z};
    return arc;
}

std::optional<TPolyvertRec> ent2polyvert(const TEntityRec& ent, Turn turn) {
    TPolyvertRec vertex;
    vertex.drawing = ent.drawing;
    switch (ent.kind) {
    case EntityKind::Line:
    case EntityKind::Line3d:
        vertex.point = ent.line.from;
        vertex.nextPoint = ent.line.to;
        return vertex;
    case EntityKind::Arc: {
        const ArcPart& arc = ent.arc;
        const Circle circle{AtZ(arc.centre, arc.baseZ), arc.radius};
        const BulgeSegment segment = ArcToPvertBulge({circle, {arc.startAngle, arc.endAngle}}, turn);
        vertex.segment = SegmentKind::Arc;
        vertex.point = segment.from;
        vertex.nextPoint = segment.to;
        vertex.bulge = segment.bulge;
        return vertex;
    }
    case EntityKind::Marker:
        // A marker becomes a lone vertex whose segment has no length.
        vertex.point = vertex.nextPoint = ent.marker.position;
        vertex.last = true;
        return vertex;
    default: return std::nullopt;
    }
}

double disfrompolyvert(const TPolyvertRec& vertex, Point p) {
    // DbPolyvertGet has already made arcs with a bulge near 0 straight, so for vertices read
    // through it the division by the bulge works.
    if (vertex.segment == SegmentKind::Arc) return dis_from_arc(PvertBulgeToArc(vertex).ToArc(), p);
    return dis_from_seg(vertex.point, vertex.nextPoint, p);
}

std::optional<TPolyvertRec> PlineNearestVertex(const VertexRange& vertices, Point p, HiddenSegments hidden) {
    std::optional<TPolyvertRec> nearest;
    double least = 0;
    for (const TPolyvertRec& vertex : vertices) {
        if (vertex.hidden && hidden == HiddenSegments::Skip) continue;
        const double distance = disfrompolyvert(vertex, p);
        if (nearest && distance >= least) continue;
        nearest = vertex;
        least = distance;
    }
    return nearest;
}

double PlineNearestDistance(const VertexRange& vertices, Point p, HiddenSegments hidden) {
    const auto nearest = PlineNearestVertex(vertices, p, hidden);
    return nearest ? disfrompolyvert(*nearest, p) : std::numeric_limits<double>::infinity();
}

}  // namespace zk
