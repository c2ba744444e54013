/*
 * Turns polylines and 3D curves into lists of points and joins two matching polylines into
 * triangles. RailToPoints chooses the way by the kind of entity, and the division size decides how
 * finely arcs and curves are cut. JoinStructuredPolylines checks the whole of both polylines
 * before it builds anything, and returns nothing when they differ, so that a caller can fall back
 * on the plain point lists. The settings live as raw bytes in an attribute of the drawing and
 * start from the ini file when that attribute cannot be read.
 */
#include "model3d/terrain/ruled_rails.h"

#include <cmath>
#include <numbers>
#include <span>

#include "geometry/angles.h"
#include "geometry/curves/curves.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/terrain/terrain_ini.h"

namespace zk {
namespace {

// Reading and writing share this name. With another name, settings already stored in a drawing
// would no longer be found and the ini values would replace them.
constexpr std::string_view SettingsAttribute = "RuldSurf";
constexpr std::string_view Section = "RuledSurface";
constexpr double DivisionsPerWallWidth = 5;
constexpr double SmallestDivision = 1e-12;
constexpr double SmallestBulge = 1e-12;
// Added before rounding, it makes nearly every fraction round up, so pieces are hardly ever longer
// than the division size: 2.02 pieces become 3, while 2.005 stay 2.
constexpr double ArcRounding = 0.49;

struct RailVertex {
    Point point;
    SegmentKind segment;
    double bulge;
    bool last;
};

std::vector<RailVertex> VerticesOf(const TEntityRec& polyline) {
    std::vector<RailVertex> vertices;
    for (const TPolyvertRec& vertex : Vertices(polyline)) {
        vertices.push_back({AtZ(vertex.point, polyline.polyline.baseZ), vertex.segment, vertex.bulge, vertex.last});
    }
    return vertices;
}

bool IsArc(const RailVertex& vertex) {
    // An arc with almost no bulge is as good as straight and has no usable radius, so it is
    // treated as a straight segment.
    return vertex.segment == SegmentKind::Arc && std::abs(vertex.bulge) > SmallestBulge;
}

double Normalised(double angle) {
    angle = std::fmod(angle, 2 * std::numbers::pi);
    // fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: -90
    // degrees becomes 270.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// The points inside an arc from one vertex to the next, a division size apart along it.
void AddArcPoints(Point from, Point to, double bulge, double z, double divisionSize, RailPoints& points) {
    const BulgeArc arc = PvertBulgeToArc(from, to, bulge);
    const double start = Normalised(arc.sweep.start);
    const double end = Normalised(arc.sweep.end);
    double sweep = end - start;
    if (!arc.anticlockwise) sweep = -sweep;
    // Corrects arcs that pass through direction zero. Anticlockwise from 350 to 10 degrees gives
    // -340 at first, then 20.
    if (sweep < 0) sweep += 2 * std::numbers::pi;
    if (divisionSize <= SmallestDivision) return;
    const double k = std::round(arc.circle.radius * sweep / divisionSize + ArcRounding);
    if (k < 1) return;  // an arc shorter than about a hundredth of the division size gets no inner points
    const double step = sweep / k;
    const double sense = arc.anticlockwise ? 1 : -1;
    // Both ends are left to the caller. The half step of margin keeps rounding errors from adding
    // the end point. A quarter circle of radius 10 with division size 5 is 15.7 long, so k is 4
    // and the points fall at 22.5, 45 and 67.5 degrees. With k at 1 there are none.
    for (double along = step; along <= sweep - step / 2; along += step) {
        const double direction = start + sense * along;
        points.push_back(
            AtZ(arc.circle.centre + Point{std::cos(direction), std::sin(direction)} * arc.circle.radius, z));
    }
}

RailPoints PolylinePoints(const TEntityRec& polyline, double divisionSize) {
    const std::vector<RailVertex> vertices = VerticesOf(polyline);
    const bool closed = polyline.polyline.closed;
    RailPoints points;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        points.push_back(vertices[i].point);
        // The last vertex of an open polyline starts no segment, so its bulge is ignored. In a
        // closed one its segment runs back to the first vertex, which the modulo below finds.
        const bool followed = i + 1 < vertices.size() || closed;
        if (!followed || !IsArc(vertices[i])) continue;
        const Point next = vertices[(i + 1) % vertices.size()].point;
        AddArcPoints(vertices[i].point, next, vertices[i].bulge, polyline.polyline.baseZ, divisionSize, points);
    }
    if (closed && !points.empty()) points.push_back(points.front());
    return points;
}

RailPoints CurvePoints(const TEntityRec& curve, double divisionSize) {
    const ContourPart& contour = curve.contour;
    const std::span<const Point> given = contour.Points();
    ContourShape shape{.closed = contour.ends == ContourEnds::Closed,
                       .tension = contour.stiffness,
                       .chordsPerSpan = contour.divisions};
    if (contour.ends == ContourEnds::Tangent && !given.empty()) {
        // The stored tangents are points, turned here into vectors that both run in the direction
        // of the curve: towards the first point, and away from the last. front and back need a
        // list that is not empty, hence the check.
        shape.tangents = EndTangents{given.front() - contour.startTangent, contour.endTangent - given.back()};
    }
    if (divisionSize <= SmallestDivision) return ContourPoints(given, shape);
    // The spans are first divided one by one, and EvenOut then spaces the points over the whole
    // curve.
    RailPoints points = ContourPoints(given, shape, [&](SpanCurve at) { return SpanDivision(at, divisionSize); });
    return EvenOut(points, divisionSize);
}

}  // namespace

TRuledSurfSettings ReadRuledSurfSettings(Drawing& drawing) {
    TRuledSurfSettings settings;
    auto bytes = std::as_writable_bytes(std::span(&settings, 1));
    if (GetAtrBytes(AttribChain(drawing), SettingsAttribute, bytes)) return settings;
    TerrainIni ini(Section);
    // Drops whatever the failed read may have left in the bytes before the defaults go in. Storing
    // them afterwards lets the next read find the attribute.
    settings = {};
    settings.divSize = ini.Real("DivSize", DivisionsPerWallWidth * drawing.Vars().walls.width);
    settings.evenTracking = ini.Switch("EvenTracking", true);
    StoreRuledSurfSettings(drawing, settings);
    return settings;
}

// A setting is no step of the user's work to undo.
void StoreRuledSurfSettings(Drawing& drawing, const TRuledSurfSettings& settings) {
    const Unrecorded quiet(drawing);
    (void)PutAtrBytes(AttribOwner(drawing), SettingsAttribute, std::as_bytes(std::span(&settings, 1)));
}

bool IsClosedRail(const TEntityRec& rail) {
    if (rail.kind == EntityKind::Polyline) return rail.polyline.closed;
    return rail.kind == EntityKind::Contour && rail.contour.ends == ContourEnds::Closed;
}

RailPoints RailToPoints(const TEntityRec& rail, double divisionSize) {
    if (rail.kind == EntityKind::Polyline) return PolylinePoints(rail, divisionSize);
    if (rail.kind == EntityKind::Contour) return CurvePoints(rail, divisionSize);
    return {};
}

// Both chains walked in step: the same kinds of segment at every place, each pair running within a right angle.
std::optional<std::vector<RuledTriangle>> JoinStructuredPolylines(const TEntityRec& first, const TEntityRec& second,
                                                                  double divisionSize, bool evenTracking) {
    if (first.kind != EntityKind::Polyline || second.kind != EntityKind::Polyline) return std::nullopt;
    if (first.polyline.closed != second.polyline.closed) return std::nullopt;
    const std::vector<RailVertex> a = VerticesOf(first);
    const std::vector<RailVertex> b = VerticesOf(second);
    if (a.size() != b.size() || a.size() < 2) return std::nullopt;
    const bool closed = first.polyline.closed;
    // A closed polyline has as many segments as vertices, an open one has one fewer: four vertices
    // give 4 or 3.
    const std::size_t segments = closed ? a.size() : a.size() - 1;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only the kind of segment has to agree, not the size of the bulge, since arcs of
        // different length can still be joined below.
        if (a[i].last != b[i].last || IsArc(a[i]) != IsArc(b[i])) return std::nullopt;
    }
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t next = (i + 1) % a.size();
        const double turn = std::abs(Normalised(angle(a[i].point, a[next].point) - angle(b[i].point, b[next].point)));
        // Folds the difference to the smaller angle between the two directions: 350 and 10 degrees
        // differ by 340, which counts as 20. Polylines that run against each other fail here, as
        // joining them place by place would cross the surface over itself.
        if (std::min(turn, 2 * std::numbers::pi - turn) >= std::numbers::pi / 2) return std::nullopt;
    }
    std::vector<RuledTriangle> triangles;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t next = (i + 1) % a.size();
        if (!IsArc(a[i])) {
            // The four corners are split along the diagonal from b[i] to a[next], which both
            // triangles share. The tracking setting plays no part here.
            triangles.push_back({a[i].point, a[next].point, b[i].point});
            triangles.push_back({b[i].point, b[next].point, a[next].point});
            continue;
        }
        // Each list starts and ends on the polyline's own vertices, so neighbouring segments meet
        // without a gap. The lists may differ in length: with division size 5, quarter circles of
        // radius 10 and 20 give 5 and 8 points.
        RailPoints p{a[i].point};
        AddArcPoints(a[i].point, a[next].point, a[i].bulge, first.polyline.baseZ, divisionSize, p);
        p.push_back(a[next].point);
        RailPoints q{b[i].point};
        AddArcPoints(b[i].point, b[next].point, b[i].bulge, second.polyline.baseZ, divisionSize, q);
        q.push_back(b[next].point);
        const auto joined = JoinOpenLists(p, q, evenTracking);
        triangles.insert(triangles.end(), joined.begin(), joined.end());
    }
    return triangles;
}

}  // namespace zk
