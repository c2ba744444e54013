/*
 * Offsets an outline in two passes: first each segment is moved sideways on its own, then
 * neighbours are joined by trimming them, stretching them or putting a connector between them. All
 * this happens on plain segments in memory; OutlineSegments reads them from stored vertices, and
 * OffsetPolyline turns the result into vertices again. Distances are positive to the left
 * throughout, so what SegmentSideDistance gives for a point is the distance that moves the
 * segment's line or circle through it.
 */
#include "kernel/model/polylines/offset.h"

#include <cmath>
#include <optional>

#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/polylines/segments.h"

namespace zk {
namespace {

constexpr double ArcBulge = 1e-12;
constexpr double SnapGap = 0.1;    // ends closer than this in x and in y are simply joined
constexpr double Tangency = 1e-9;  // for the crossings of circles and lines

bool IsArc(const OutlineSegment& s) { return std::abs(s.bulge) > ArcBulge; }

struct Curve {
    zk::Circle circle;
    bool anticlockwise = true;
};

Curve CurveOf(const OutlineSegment& s) {
    const BulgeArc arc = PvertBulgeToArc(s.from, s.to, s.bulge);
    return {arc.circle, arc.anticlockwise};
}

// The arc of a circle from one point to another, turning one way.
OutlineSegment ArcBetween(const Curve& curve, Point from, Point to) {
    // Only the centre and the turn of the curve count, not its radius. From 0 to 90 degrees the
    // anticlockwise sweep is a quarter, bulge 0.414; clockwise it is 90 - 360 = -270 degrees,
    // bulge -2.414.
    double sweep = angnormalize(angle(curve.circle.centre, to) - angle(curve.circle.centre, from));
    if (!curve.anticlockwise) sweep -= TwoPi;
    return {from, to, std::tan(sweep / 4)};
}

Point Nearer(const Crossings& crossings, Point m) {
    return crossings.size() > 1 && dist2sq(crossings[1], m) < dist2sq(crossings[0], m) ? crossings[1] : crossings[0];
}

// The line that touches an arc at one of its points.
Segment TangentAt(const Curve& curve, Point at, double length) {
    return {at, pnt_polar(at, angle(curve.circle.centre, at) + HalfPi, length)};
}

std::optional<OutlineSegment> OffsetSegment(const OutlineSegment& s, double distance) {
    if (IsArc(s)) {
        const Curve curve = CurveOf(s);
        // The centre of an anticlockwise arc lies to its left, so a distance of 2 turns radius 5
        // into 3; on a clockwise arc it gives 7. The sweep stays the same, and with it the bulge.
        const double radius = curve.anticlockwise ? curve.circle.radius - distance : curve.circle.radius + distance;
        if (radius <= ArcBulge) return std::nullopt;
        const Point c = curve.circle.centre;
        const Point from = pnt_polar(c, angle(c, s.from), radius), to = pnt_polar(c, angle(c, s.to), radius);
        return OutlineSegment{AtZ(from, s.from.z), AtZ(to, s.to.z), s.bulge};
    }
    const Point by = sincos(distance, angle(s.from, s.to) + HalfPi);
    return OutlineSegment{s.from + AtZ(by, 0), s.to + AtZ(by, 0), 0};
}

// Joins d to its successor n, and returns a connector to go between them when one is needed.
std::optional<OutlineSegment> Join(OutlineSegment& d, OutlineSegment& n, double distance) {
    // These refer to the ends inside d and n, so assigning to d or n as a whole moves them too.
    Point& e = d.to;
    Point& f = n.from;
    const Point m = (e + f) * 0.5;
    if (std::abs(e.x - f.x) < SnapGap && std::abs(e.y - f.y) < SnapGap) {
        e = f;
        return std::nullopt;
    }
    const bool dArc = IsArc(d), nArc = IsArc(n);
    if (dArc && nArc) {
        const Curve dc = CurveOf(d), nc = CurveOf(n);
        const Crossings crossings = intr_crccrc(dc.circle, nc.circle, Tangency);
        if (!crossings.empty()) {
            const Point x = AtZ(Nearer(crossings, m), e.z);
            d = ArcBetween(dc, d.from, x);
            n = ArcBetween(nc, x, n.to);
            return std::nullopt;
        }
        const auto y = intr_lines(dc.circle.centre, e, nc.circle.centre, f);
        // The circles do not meet, so an arc bridges the gap. Its centre is where the lines from
        // both centres through the loose ends cross, or the middle of the gap if there is no
        // crossing. ArcBetween ignores the radius of 0.
        return ArcBetween({{y.value_or(m), 0}, !dc.anticlockwise}, e, f);
    }
    if (dArc) {
        const Curve dc = CurveOf(d);
        const Crossings crossings = intr_lincrc(dc.circle, {n.from, n.to}, Reach::Endless, Tangency);
        if (!crossings.empty()) {
            d = ArcBetween(dc, d.from, AtZ(Nearer(crossings, m), e.z));
            f = e;
            return std::nullopt;
        }
        const Segment tangent = TangentAt(dc, e, distance);
        const auto z = intr_lines(tangent.from, tangent.to, n.from, n.to);
        if (!z) {
            e = f;
            return std::nullopt;
        }
        // The line now starts where the arc's tangent meets it, and the connector runs along the
        // tangent up to there.
        f = AtZ(*z, f.z);
        return OutlineSegment{e, f, 0};
    }
    if (nArc) {
        const Curve nc = CurveOf(n);
        const Crossings crossings = intr_lincrc(nc.circle, {d.from, d.to}, Reach::Endless, Tangency);
        if (!crossings.empty()) {
            n = ArcBetween(nc, AtZ(Nearer(crossings, m), f.z), n.to);
            e = n.from;
            return std::nullopt;
        }
        const Segment tangent = TangentAt(nc, f, distance);
        const auto z = intr_lines(tangent.from, tangent.to, d.from, d.to);
        if (!z) {
            f = e;
            return std::nullopt;
        }
        e = AtZ(*z, e.z);
        return OutlineSegment{e, f, 0};
    }
    if (const auto x = intr_lines(d.from, d.to, n.from, n.to)) {
        // On an anticlockwise square of side 10 moved by 2, the sides (0,2)-(10,2) and
        // (8,0)-(8,10) both get their end at (8,2). Each keeps its own z.
        e = AtZ(*x, e.z);
        f = AtZ(*x, f.z);
    } else {
        e = f;
    }
    return std::nullopt;
}

}  // namespace

std::vector<OutlineSegment> OffsetVertexList(std::span<const OutlineSegment> source, bool closed, double distance) {
    std::vector<OutlineSegment> result;
    for (const OutlineSegment& s : source) {
        if (const auto moved = OffsetSegment(s, distance)) result.push_back(*moved);
    }
    for (std::size_t i = 0; i < result.size(); ++i) {
        const bool last = i + 1 == result.size();
        // The last segment of an open outline has no successor, and a single segment would be
        // joined to itself.
        if (last && (!closed || result.size() < 2)) break;
        const std::size_t next = last ? 0 : i + 1;
        OutlineSegment d = result[i], n = result[next];
        const auto connector = Join(d, n, distance);
        result[i] = d;
        result[next] = n;
        if (!connector) continue;
        if (last) {
            result.push_back(*connector);
            break;
        }
        result.insert(result.begin() + static_cast<std::ptrdiff_t>(i) + 1, *connector);
        // Steps over the connector, so that the next join is between n and its own successor.
        ++i;
    }
    return result;
}

double SegmentSideDistance(const OutlineSegment& segment, Point p) {
    if (IsArc(segment)) {
        const Curve curve = CurveOf(segment);
        const double off = distance2(curve.circle.centre, p) - curve.circle.radius;
        // A point 3 from the centre of an arc of radius 5 has off = -2: it lies 2 to the left if
        // the arc runs anticlockwise.
        return curve.anticlockwise ? -off : off;
    }
    const Point d = segment.to - segment.from;
    const double length = std::hypot(d.x, d.y);
    if (length == 0) return 0;
    return (d.x * (p.y - segment.from.y) - d.y * (p.x - segment.from.x)) / length;
}

std::vector<OutlineSegment> OutlineSegments(const VertexRange& outline, bool closed) {
    std::vector<OutlineSegment> segments;
    for (const TPolyvertRec& vertex : outline) {
        // The nextPoint of the last vertex is the outline's first point, so its segment is the
        // closing one, which an open outline does not have.
        if (vertex.last && !closed) break;
        const double bulge = vertex.segment == SegmentKind::Arc ? vertex.bulge : 0;
        segments.push_back({vertex.point, vertex.nextPoint, bulge});
    }
    return segments;
}

bool OffsetPolyline(std::span<const OutlineSegment> outline, bool closed, TEntityRec& target, double distance) {
    // Computed before the target is cleared. The outline holds points, not stored vertices, so it
    // may have been taken from the target itself.
    const std::vector<OutlineSegment> offset = OffsetVertexList(outline, closed, distance);
    Drawing& drawing = *target.drawing;
    ChainEnds& chain = target.polyline.vertices;
    DbPolyvertClear(drawing, chain);
    const double z = outline.empty() ? 0 : outline.front().from.z;
    const auto add = [&](Point at, double bulge) {
        TPolyvertRec vertex = polyvert_init(drawing);
        vertex.point = AtZ(at, z);
        vertex.bulge = bulge;
        vertex.segment = std::abs(bulge) > ArcBulge ? SegmentKind::Arc : SegmentKind::Straight;
        return DbPolyvertAdd(drawing, vertex, chain);
    };
    for (const OutlineSegment& s : offset) {
        if (!add(s.from, s.bulge)) return false;
    }
    // A vertex carries only the start of its segment, so an open outline of three segments needs a
    // fourth vertex for its end.
    if (!closed && !offset.empty() && !add(offset.back().to, 0)) return false;
    return true;
}

}  // namespace zk
