/*
 * Turns points and bulges into one record per segment, which the kernel measures, makes into an
 * entity or stores. The measures and the stored chain go round to the first vertex again, while
 * SegmentEntities stops at the last. The arc makers each find a centre and a sense and leave sweep
 * and bulge to Around, which refuses degenerate arcs; AppendArcSegment joins the result to the
 * list.
 */
#include "engine/polyline/vertex_list.h"

#include "base/text/lines.h"
#include "engine/polyline/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/vectors.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/vertices.h"

namespace zk {
namespace {

// In radians. A sweep this close to nothing or to a full turn makes no arc.
constexpr double SmallestSweep = 1e-9;

// The index wraps, so the last vertex's segment leads to the first; the list must not be empty.
// The drawing is left for the callers that need it.
TPolyvertRec RecordOf(const VertexList& vertices, std::size_t index) {
    TPolyvertRec record;
    record.point = vertices[index].point;
    record.nextPoint = vertices[(index + 1) % vertices.size()].point;
    record.bulge = vertices[index].bulge;
    record.segment = record.bulge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
    return record;
}

std::optional<BulgeSegment> Around(Point centre, Point from, Point to, Turn turn) {
    const double sweep = WrapAngle(angle(centre, to) - angle(centre, from));
    if (sweep < SmallestSweep || sweep > TwoPi - SmallestSweep) return std::nullopt;
    // A bulge is the tangent of a quarter of the sweep, negative when clockwise. From 0 to 90
    // degrees it is tan(22.5°) = 0.414 anticlockwise, and tan(-67.5°) = -2.414 the other way
    // round.
    return BulgeSegment{from, to, std::tan((turn == Turn::Anticlockwise ? sweep : sweep - TwoPi) / 4)};
}

}  // namespace

double EnclosedArea(const VertexList& vertices) {
    double area = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) area += pvert_segarea(RecordOf(vertices, i));
    return area;
}

double OutlinePerimeter(const VertexList& vertices) {
    double perimeter = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) perimeter += pvert_seglen(RecordOf(vertices, i));
    return perimeter;
}

AreaMoments OutlineMoments(const VertexList& vertices) {
    AreaMoments sum;
    for (std::size_t i = 0; i < vertices.size(); ++i) sum = sum + pvert_segmoments(RecordOf(vertices, i));
    return sum;
}

VertexList ReversedOutline(const VertexList& vertices) {
    VertexList reversed;
    for (std::size_t i = vertices.size(); i-- > 0;) {
        // A bulge belongs to the segment that leaves its vertex, so in reverse each point takes
        // the one of its predecessor, negated: A(1) B(2) C(3) becomes C(-2) B(-1) A(-3).
        const PolylineVertex& before = vertices[(i + vertices.size() - 1) % vertices.size()];
        reversed.push_back({vertices[i].point, 0 - before.bulge});
    }
    return reversed;
}

std::vector<TEntityRec> SegmentEntities(const VertexList& vertices) {
    std::vector<TEntityRec> segments;
    // Adding to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        TPolyvertRec record = RecordOf(vertices, i);
        record.drawing = CurrentDrawing();
        segments.push_back(polyvert2ent(record));
    }
    return segments;
}

std::optional<ChainEnds> StoreVertices(const VertexList& vertices) {
    ChainEnds chain;
    // An empty list gives an empty chain, not a failure.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        TPolyvertRec record = RecordOf(vertices, i);
        record.drawing = CurrentDrawing();
        if (polyvert_add(record, chain)) continue;
        DbPolyvertClear(CurrentDrawing(), chain);
        wrterri(msg::NoRoomForMore);
        return std::nullopt;
    }
    return chain;
}

std::optional<BulgeSegment> ArcSegmentThrough(Point from, Point to, Point through) {
    const auto circle = circ3pt(from, to, through);
    if (!circle) return std::nullopt;
    // An arc that turns anticlockwise bulges to the right of its chord: from (1,0) to (-1,0)
    // through (0,1), the cross product is negative.
    return Around(circle->centre, from, to, Turn{crossz(from, to, through) <= 0});
}

std::optional<BulgeSegment> ArcSegmentAbout(Point from, Point centre, Point towards, Turn turn) {
    if (samepnt2(centre, from, Fuzz) || samepnt2(centre, towards, Fuzz)) return std::nullopt;
    // Only the direction and elevation of `towards` count; the radius comes from `from`.
    const Point to = pnt_polar(AtZ(centre, towards.z), angle(centre, towards), distance2(centre, from));
    return Around(centre, from, to, turn);
}

std::optional<BulgeSegment> PlineTangentArc(Point from, double direction, Point to) {
    const double chord = angle(from, to);
    // The centre lies square to the starting direction and on the chord's perpendicular bisector.
    // These are parallel when `to` lies straight ahead or behind.
    const auto centre = intr_angang(from, pnt_mean(from, to), direction + HalfPi, chord + HalfPi);
    if (!centre || samepnt2(from, to, Fuzz)) return std::nullopt;
    return Around(*centre, from, to, Turn{WrapAngle(chord - direction) <= Pi});
}

double PlineEndTangent(const VertexList& vertices) {
    const auto& [from, bulge] = vertices[vertices.size() - 2];
    // The tangent turns from the chord by half the sweep: a chord at 45 degrees with bulge 0.414
    // arrives at 90. The sum is not wrapped.
    return angle(from, vertices.back().point) + 2 * std::atan(bulge);
}

void AppendArcSegment(VertexList& vertices, const BulgeSegment& arc) {
    // The arc leaves the vertex that is last until now, so its bulge is set before the new one is
    // added.
    vertices.back().bulge = arc.bulge;
    vertices.push_back({arc.to});
}

}  // namespace zk
