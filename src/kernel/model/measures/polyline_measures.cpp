/*
 * Adds up lengths, areas and moments segment by segment along a chain of vertices. Each segment
 * contributes the signed triangle it makes with the origin, so over a closed outline the parts
 * outside cancel and the sum does not depend on where the origin lies. Lengths and areas treat
 * arcs exactly, while moments cut them into chords. The pline functions add the rules for open
 * polylines and voids.
 */
#include "kernel/model/measures/polyline_measures.h"

#include <cmath>

#include "geometry/plan/distance.h"
#include "geometry/scalar.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/polylines/voids.h"

namespace zk {
namespace {

constexpr int CentroidDivisions = 72;

// Segments of other kinds count as zero in lengths, areas and moments.
bool IsMeasured(const TPolyvertRec& vertex) {
    return vertex.segment == SegmentKind::Straight || vertex.segment == SegmentKind::Arc;
}

// Of the triangle that a chord makes with the origin.
AreaMoments TriangleMoments(Point from, Point to) {
    // Positive when the chord runs anticlockwise about the origin. From (3, 0) to (0, 3) the area
    // is 4.5 and the centroid (1, 1), a third of the summed corners, so the moments are (4.5,
    // 4.5).
    const double area = vec_cross(from, to).z / 2;
    return {area, AtZ(from + to, 0) * (area / 3)};
}

}  // namespace

double pvert_seglen(const TPolyvertRec& vertex) {
    if (IsArcSegment(vertex)) return PvertBulgeToArc(vertex).circle.radius * std::abs(SweepAngle(vertex));
    return IsMeasured(vertex) ? distance2(vertex.point, vertex.nextPoint) : 0;
}

double pvert_segarea(const TPolyvertRec& vertex) {
    if (!IsMeasured(vertex)) return 0;
    const double triangle = TriangleMoments(vertex.point, vertex.nextPoint).area;
    if (!IsArcSegment(vertex)) return triangle;
    const double sweep = SweepAngle(vertex);
    // Adds the piece between chord and arc, which takes the sign of the sweep. A half circle of
    // radius 2 about the origin has a triangle of 0 and a piece of 4 * pi / 2, about 6.28.
    return triangle + Square(PvertBulgeToArc(vertex).circle.radius) * (sweep - std::sin(sweep)) / 2;
}

double pvert_perim(const VertexRange& chain) {
    double sum = 0;
    for (const TPolyvertRec& vertex : chain) sum += pvert_seglen(vertex);
    return sum;
}

double pvert_area(const VertexRange& chain) {
    double sum = 0;
    for (const TPolyvertRec& vertex : chain) sum += pvert_segarea(vertex);
    return sum;
}

std::optional<double> pline_netarea(const TEntityRec& ent, WithVoids voids) {
    if (ent.kind != EntityKind::Polyline || !ent.polyline.closed) return std::nullopt;
    const double outline = pvert_area(Vertices(ent));
    if (voids == WithVoids::No) return outline;

    double net = std::abs(outline);
    // Voids may run either way round, so their sizes are subtracted and the outline's sign is put
    // back at the end: an outline of -100 with a void of 20 gives -80.
    for (const TEntityRec& hole : Voids(ent)) net -= std::abs(pvert_area(Vertices(hole)));
    return outline > 0 ? net : -std::abs(net);
}

std::optional<double> pline_volume(const TEntityRec& ent, WithVoids voids) {
    const auto area = pline_netarea(ent, voids);
    if (!area) return std::nullopt;
    // The sign goes, whichever way the outline runs and whichever height is greater: -80 over a
    // height of 3 gives 240.
    return std::abs(*area * (ent.polyline.heightZ - ent.polyline.baseZ));
}

std::optional<Perimeters> pline_perims(const TEntityRec& ent) {
    if (ent.kind != EntityKind::Polyline) return std::nullopt;
    Perimeters lengths;
    for (const TPolyvertRec& vertex : Vertices(ent)) {
        // The last vertex holds the closing segment, which an open polyline does not have.
        if (!vertex.last || ent.polyline.closed) lengths.outline += pvert_seglen(vertex);
    }
    if (!ent.polyline.closed) return lengths;
    for (const TEntityRec& hole : Voids(ent)) lengths.voids += pvert_perim(Vertices(hole));
    return lengths;
}

std::optional<double> pline_totperim(const TEntityRec& ent, WithVoids voids) {
    const auto lengths = pline_perims(ent);
    if (!lengths) return std::nullopt;
    return lengths->outline + (voids == WithVoids::Yes ? lengths->voids : 0);
}

std::optional<NearVertex> pline_nearseg(const TEntityRec& ent, Point p) {
    if (ent.kind != EntityKind::Polyline) return std::nullopt;
    std::optional<NearVertex> nearest;
    int number = 0;
    for (const TPolyvertRec& vertex : Vertices(ent)) {
        ++number;
        // The same closing segment is left out here, so an open polyline of one vertex gives
        // nothing.
        if (vertex.last && !ent.polyline.closed) break;
        const double distance = disfrompolyvert(vertex, p);
        // The strict comparison keeps the first of equally near segments. Numbers start at 1.
        if (!nearest || distance < nearest->distance) nearest = NearVertex{vertex, number, distance};
    }
    return nearest;
}

AreaMoments pvert_segmoments(const TPolyvertRec& vertex) {
    AreaMoments sum;
    if (!IsMeasured(vertex)) return sum;
    Point from = vertex.point;
    for (const Point to : ChordEnds(vertex, CentroidDivisions))
        sum = sum + TriangleMoments(std::exchange(from, to), to);
    return sum;
}

// The result is a sum, not a point: the centroid is the moments divided by the area, which may be
// zero.
AreaMoments pline_centroid(const VertexRange& chain) {
    AreaMoments sum;
    for (const TPolyvertRec& vertex : chain) sum = sum + pvert_segmoments(vertex);
    return sum;
}

}  // namespace zk
