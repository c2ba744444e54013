// The geometric kinds: lines, points, circles and arcs, ellipses, solids and faces, polylines and meshes, splines,
// leaders, multilines and the outlines of hatches.
#include <cmath>

#include "fileio/import/converter.h"
#include "geometry/angles.h"
#include "geometry/curves/spline.h"
#include "geometry/space/ocs.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"

namespace zk {
namespace {

// One tolerance serves for lengths, heights and angles in radians, so it is applied both to values
// in file units and to converted ones.
constexpr double Tiny = 1e-6;
// One second of arc in radians: half a turn has 180 * 3600 = 648000 of them. At about 4.8e-6 it is
// larger than Tiny, so an arc of this sweep does not count as empty.
constexpr double OneSecond = Pi / 648000;

double NearZero(double value) { return std::abs(value) <= Tiny ? 0 : value; }

bool Near(Point a, Point b) { return vec_len(a - b) <= Tiny; }

}  // namespace

// A colour of zero or more replaces that of the entity, and a negative one leaves it alone. The
// true colour is dropped from the copy, so that it cannot compete with the index colour just set.
void DxfConverter::Line3d(const DxfInCommon& common, Point from, Point to, std::int32_t colour) {
    TEntityRec ent = InitConvertedEntity(EntityKind::Line3d);
    ent.line = {from, to};
    if (colour >= 0) {
        DxfInCommon coloured = common;
        coloured.colour = colour;
        coloured.trueColour.reset();
        AddConvertedEntity(ent, coloured);
    } else {
        AddConvertedEntity(ent, common);
    }
}

// Picks one of three forms. A line at one height is a plan line with a base and a top, a sloping
// line with thickness is the four-cornered face that it sweeps, and a sloping line without
// thickness is a 3D line.
void DxfConverter::Line(const DxfInCommon& common, const DxfInLine& line) {
    const Point from = P(line.start), to = P(line.end);
    if (std::abs(from.z - to.z) <= Tiny) {
        TEntityRec ent = InitConvertedEntity(EntityKind::Line);
        // The z of the first point is the base and that of the second is the top. The end's own z
        // is given up here, which loses no more than Tiny because the two heights have just been
        // found equal.
        ent.line = {from, AtZ(to, from.z + L(common.thickness))};
        AddConvertedEntity(ent, common);
    } else if (common.thickness != 0) {
        // The thickness runs along the extrusion direction and not simply upwards, so it is turned
        // into world axes before it is added to the corners.
        const Point rise = TransformVector({0, 0, L(common.thickness)}, OcsToWcsMatrix(common.extrusion));
        TEntityRec ent = InitConvertedEntity(EntityKind::Polygon);
        ent.polygon.count = 4;
        ent.polygon.vertices[0] = from, ent.polygon.vertices[1] = to;
        ent.polygon.vertices[2] = to + rise, ent.polygon.vertices[3] = from + rise;
        // The attribute records that this polygon began as a line. It can be attached only once
        // the entity has been added.
        if (AddConvertedEntity(ent, common)) AddAttribute(ent, IntegerAttrib("ZK_LINE", 1));
    } else {
        Line3d(common, from, to);
    }
}

void DxfConverter::Marker(const DxfInCommon& common, const DxfInPoint& point) {
    const Point at = P(point.position);
    // A point with thickness is a stroke along its extrusion direction, so it becomes a 3D line
    // marked ZK_POINT, which tells it from a real line. Without thickness it is a square marker.
    if (common.thickness != 0) {
        const Point rise = TransformVector({0, 0, L(common.thickness)}, OcsToWcsMatrix(common.extrusion));
        TEntityRec ent = InitConvertedEntity(EntityKind::Line3d);
        ent.line = {at, at + rise};
        if (AddConvertedEntity(ent, common)) AddAttribute(ent, IntegerAttrib("ZK_POINT", 1));
        return;
    }
    TEntityRec ent = InitConvertedEntity(EntityKind::Marker);
    ent.marker.position = at;
    ent.marker.style = MarkStyle::Square;
    AddConvertedEntity(ent, common);
}

// The centre is expected in the plane of the extrusion, in file units, and the angles in radians,
// running counterclockwise. MLine relies on this too and brings its points into that plane before
// it calls here. On the way out an arc's end angle is greater than its start, by a whole turn if
// need be.
void DxfConverter::Circle(const DxfInCommon& common, Point centre, double radius, double start, double end, bool full) {
    start = NearZero(start), end = NearZero(end);
    // An arc whose ends coincide would otherwise be taken for a whole turn by the step that lifts
    // the end above the start. It stays a sliver of one second instead. An arc from 0 to TwoPi is
    // not caught here and does become a whole turn.
    if (!full && std::abs(end - start) <= Tiny) end = start + OneSecond;
    start = angnormalize(start), end = angnormalize(end);
    if (!full && end <= start) end += TwoPi;
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    switch (ClassifyExtrusion(common.extrusion)) {
    case ExtrusionClass::Plan:
    case ExtrusionClass::PlanFromBelow: {
        const bool below = ClassifyExtrusion(common.extrusion) == ExtrusionClass::PlanFromBelow;
        const Point middle = P(below ? xform_pnt(centre, ocs) : centre);
        if (below && !full) {
            // Mirrored in x, the arc runs the other way: from the image of its end to that of its start.
            const double newStart = angnormalize(Pi - end), newEnd = angnormalize(Pi - start);
            // An arc from 0 to a quarter turn comes out as a quarter to a half turn: Pi - Pi/2 =
            // Pi/2 is the new start and Pi - 0 = Pi the new end. A mirrored arc that crosses angle
            // zero gets a turn added, so that its end stays above its start.
            start = newStart, end = newEnd <= newStart ? newEnd + TwoPi : newEnd;
        }
        TEntityRec ent = InitConvertedEntity(full ? EntityKind::Circle : EntityKind::Arc);
        ent.arc.centre = middle;
        ent.arc.radius = L(radius);
        // A full circle ignores the angles it was given, which may both be zero.
        ent.arc.startAngle = full ? 0 : start;
        ent.arc.endAngle = full ? TwoPi : end;
        ent.arc.baseZ = middle.z;
        ent.arc.heightZ = middle.z + L(common.thickness);
        AddConvertedEntity(ent, common);
        return;
    }
    // A tilted circle keeps its radius and angles in its own plane. The entity's matrix does the
    // rest: the extrusion's axes turn the plane, and its fourth row carries the centre in the
    // world.
    case ExtrusionClass::General: {
        Matrix placement = ocs;
        const Point middle = P(xform_pnt(centre, ocs));
        placement.cell[3][0] = middle.x, placement.cell[3][1] = middle.y, placement.cell[3][2] = middle.z;
        // Thickness gives the tilted arc a wall, so it becomes a cylinder. Without it, a 3D arc is
        // enough. Both are divided into 36 parts.
        TEntityRec ent = InitConvertedEntity(common.thickness != 0 ? EntityKind::Cylinder : EntityKind::Arc3d);
        if (common.thickness != 0) {
            ent.cylinder = {.divisions = 36,
                            .radius = L(radius),
                            .height = L(common.thickness),
                            .startAngle = start,
                            .endAngle = end};
        } else {
            ent.arc3d = {.divisions = 36, .radius = L(radius), .startAngle = start, .endAngle = end};
        }
        ent.matrix = placement;
        // Only the cylinder is marked, since an Arc3d shows by its kind that it was an arc.
        if (AddConvertedEntity(ent, common) && common.thickness != 0) AddAttribute(ent, IntegerAttrib("ZK_ARC", 1));
        return;
    }
    }
}

// The radii and the rotation both come from the major axis, a vector from the centre, and the
// ratio gives the minor radius. The start and end are parameters of the ellipse in radians.
void DxfConverter::Ellipse(const DxfInCommon& common, const DxfInEllipse& ellipse) {
    const ExtrusionClass kind = ClassifyExtrusion(common.extrusion);
    Point major = ellipse.majorAxis;
    double start = NearZero(ellipse.startParameter), end = NearZero(ellipse.endParameter);
    if (kind == ExtrusionClass::General) {
        // The major axis is given in world directions, so for a tilted ellipse it is turned back
        // into the plane, where its x and y yield length and rotation. If the matrix has no
        // inverse, the axis is used as it stands.
        const auto inverse = matinvert(OcsToWcsMatrix(common.extrusion));
        if (inverse) major = TransformVector(major, *inverse);
    } else if (kind == ExtrusionClass::PlanFromBelow) {
        // Seen from the other side the ellipse runs backwards, so the parameters change sign and
        // places. From 0 to Pi/2 becomes from -Pi/2 to 0, which the steps below turn into 3/2 Pi
        // to 2 Pi.
        std::tie(start, end) = std::pair(-end, -start);
    }
    double length = std::hypot(major.x, major.y);
    // An axis without length would give radii of zero, so a length of one file unit stands in for
    // it.
    if (length <= Tiny) length = 1;
    TEntityRec ent = InitConvertedEntity(EntityKind::Ellipse);
    ent.ellipse.radii = {L(length), L(length * ellipse.ratio), 0};
    ent.ellipse.rotation = vec_angle(major);
    // Equal parameters mean a whole ellipse here, just as a difference of a full turn does. Circle
    // treats equal angles differently and keeps a tiny arc.
    const bool full = std::abs(end - start - TwoPi) <= Tiny || std::abs(end - start) <= Tiny;
    ent.ellipse.startAngle = full ? 0 : angnormalize(start);
    ent.ellipse.endAngle = full ? TwoPi : angnormalize(end);
    if (!full && ent.ellipse.endAngle <= ent.ellipse.startAngle) ent.ellipse.endAngle += TwoPi;
    if (kind == ExtrusionClass::General) {
        // An ellipse has no matrix of its own in this conversion, so a tilted one is drawn flat
        // and placed by a symbol. Its centre goes to the symbol and is therefore not set on the
        // entity.
        WrapInSymbol(ent, common, OcsToWcsMatrix(common.extrusion), P(ellipse.centre));
        return;
    }
    const Point centre = P(ellipse.centre);
    ent.ellipse.centre = centre;
    ent.ellipse.baseZ = ent.ellipse.heightZ = centre.z;
    AddConvertedEntity(ent, common);
}

// Edge i runs from vertex i to the next one, and the last edge returns to vertex 0. A negative
// hiddenEdge leaves the edges as they were initialized. The corners are expected to be converted
// already.
void DxfConverter::Triangle(const DxfInCommon& common, Point a, Point b, Point c, int hiddenEdge, bool fill) {
    TEntityRec ent = InitConvertedEntity(EntityKind::Polygon);
    ent.polygon.count = 3;
    ent.polygon.vertices[0] = a, ent.polygon.vertices[1] = b, ent.polygon.vertices[2] = c;
    if (hiddenEdge >= 0) ent.polygon.edgeVisible[hiddenEdge] = false;
    if (!AddConvertedEntity(ent, common) || !fill) return;
    // The fill is attached to an entity that is in the drawing already, so if it fails the
    // triangle stays, unfilled, and the import is marked as out of room.
    if (!SetEntityFill(ent, InitSolidFillAttribute(drawing_, ent.colour, FillPattern::Solid, ent.colour)))
        full_ = report_.storeFull = true;
}

// The corners of a solid do not go round it: the third lies opposite the second, and the fourth
// comes after that. Going round is 0, 1, 3, 2, so the two triangles are 0, 1, 2 and 1, 3, 2.
void DxfConverter::Solid(const DxfInCommon& common, const DxfInSolid& solid) {
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    std::array<Point, 4> c;
    for (int i = 0; i < 4; ++i) c[i] = P(xform_pnt(solid.corners[i], ocs));
    bool flat = true;
    for (int i = 0; i < 3; ++i) flat = flat && c[i + 1].z - c[i].z > -Tiny;
    Triangle(common, c[0], c[1], c[2], 1, flat);
    // A fourth corner on top of the third means that the solid is a triangle, and the second half
    // would have no area. The edge hidden here, from its last corner back to its first, is the
    // diagonal shared with the first half.
    if (!Near(c[2], c[3])) Triangle(common, c[1], c[3], c[2], 2, flat);
}

// Unlike a solid, a face has its corners in world coordinates and in order round the outline, so
// no extrusion is applied and one polygon is enough.
void DxfConverter::Face(const DxfInCommon& common, const DxfInFace& face) {
    TEntityRec ent = InitConvertedEntity(EntityKind::Polygon);
    ent.polygon.count = Near(face.corners[2], face.corners[3]) ? 3 : 4;
    for (int i = 0; i < ent.polygon.count; ++i) {
        ent.polygon.vertices[i] = P(face.corners[i]);
        // Bit i of the flags hides edge i: a value of 5, which is 1 + 4, hides the first and the
        // third edge.
        ent.polygon.edgeVisible[i] = (face.hiddenEdges & (1 << i)) == 0;
    }
    AddConvertedEntity(ent, common);
}

// Polylines

namespace {

// A bulge belongs to the segment that starts at its vertex. It is the tangent of a quarter of the
// arc's sweep, positive when counterclockwise, so 1 is a half circle and 0 a straight line.
struct PlanVertex {
    Point point;  // in drawing units
    double bulge = 0;
};

// Adds either all the vertices or none: when one cannot be stored, those before it are removed
// again. After success they hang on the record alone, so a caller that then fails to add the
// entity has to clear them itself.
bool AddVertices(Drawing& drawing, TEntityRec& ent, const std::vector<PlanVertex>& vertices) {
    for (const PlanVertex& vertex : vertices) {
        TPolyvertRec record = polyvert_init(drawing);
        record.point = vertex.point;
        record.bulge = vertex.bulge;
        record.segment = vertex.bulge != 0 ? SegmentKind::Arc : SegmentKind::Straight;
        if (!DbPolyvertAdd(drawing, record, ent.polyline.vertices)) {
            DbPolyvertClear(drawing, ent.polyline.vertices);
            return false;
        }
    }
    return true;
}

// Whether the vertex is one that the polyline shows: fitted polylines show only the vertices of their fitting.
bool Shown(const DxfInPolyline& polyline, const DxfInVertex& vertex) {
    // Control points of the frame come first, because they are left out whatever kind of fitting
    // the polyline has.
    if (vertex.flags & DxfInVertex::FrameControl) return false;
    if (polyline.flags & DxfInPolyline::SplineFit) return vertex.flags & DxfInVertex::SplineVertex;
    if (polyline.flags & DxfInPolyline::CurveFit) return vertex.flags & DxfInVertex::FitVertex;
    return true;
}

}  // namespace

// One DXF entity covers four different things, told apart by flags. Mesh and polyface are tested
// before the 3D flag, so that neither can end up as a flat polyline. What remains below is a 3D
// polyline.
void DxfConverter::Polyline(const DxfInCommon& common, const DxfInPolyline& polyline) {
    if (polyline.flags & DxfInPolyline::Mesh) return Mesh(common, polyline);
    if (polyline.flags & DxfInPolyline::PolyFace) return PolyFace(common, polyline);
    if (!(polyline.flags & DxfInPolyline::Is3d)) return PolylineOf2d(common, polyline);

    std::vector<Point> points;
    for (const DxfInVertex& vertex : polyline.vertices)
        if (Shown(polyline, vertex)) points.push_back(P(vertex.position));
    // Vertices that are not shown have been dropped by now, so this also catches a polyline whose
    // flags promise fitted vertices that it does not have.
    if (points.size() < 2) return;
    const bool closed = polyline.flags & DxfInPolyline::Closed;
    const bool level =
        std::all_of(points.begin(), points.end(), [&](Point p) { return std::abs(p.z - points[0].z) <= Tiny; });
    if (closed && level) {
        // A closed outline at one height keeps its face as a polyline.
        TEntityRec ent = InitConvertedEntity(EntityKind::Polyline);
        std::vector<PlanVertex> plan;
        for (const Point p : points) plan.push_back({p, 0});
        // Sets both flags and leaves. The report's flag says that the store ran full, and full_ is
        // what the longer loops of this converter look at to stop early.
        if (!AddVertices(drawing_, ent, plan)) return void(full_ = report_.storeFull = true);
        ent.polyline.closed = true;
        ent.polyline.baseZ = ent.polyline.heightZ = points[0].z;
        // The entity never came into the drawing, so nothing owns its vertices and they are
        // removed here.
        if (!AddConvertedEntity(ent, common)) DbPolyvertClear(drawing_, ent.polyline.vertices);
        return;
    }
    // An open or sloping polyline becomes separate 3D lines, one fewer than it has points, with
    // one more to close it. Four points give three lines when open and four when closed.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) Line3d(common, points[i], points[i + 1]);
    if (closed) Line3d(common, points.back(), points.front());
}

// The vertices lie in the plane of the extrusion. In plan, from above or below, they are carried
// straight into the world. In a tilted plane they stay flat at height 0, and a symbol carries tilt
// and elevation.
void DxfConverter::PolylineOf2d(const DxfInCommon& common, const DxfInPolyline& polyline) {
    const ExtrusionClass kind = ClassifyExtrusion(common.extrusion);
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    std::vector<PlanVertex> vertices;
    // A vertex without widths of its own takes the polyline's.
    std::vector<VertexWidths> widths;
    for (const DxfInVertex& vertex : polyline.vertices) {
        if (!Shown(polyline, vertex)) continue;
        // A width of zero cannot be told from a missing one, so a vertex that has zero at both
        // ends gets the polyline's widths.
        const bool own = vertex.startWidth != 0 || vertex.endWidth != 0;
        widths.push_back(own ? VertexWidths{vertex.startWidth, vertex.endWidth}
                             : VertexWidths{polyline.startWidth, polyline.endWidth});
        // The height comes from the polyline's elevation alone; a z at the vertex is ignored.
        const Point local = AtZ(vertex.position, polyline.elevation);
        switch (kind) {
        case ExtrusionClass::Plan: vertices.push_back({P(local), vertex.bulge}); break;
        // Seen from below, left and right change places, so the bulge changes sign. Otherwise each
        // arc would curve to the wrong side of its chord.
        case ExtrusionClass::PlanFromBelow: vertices.push_back({P(xform_pnt(local, ocs)), -vertex.bulge}); break;
        case ExtrusionClass::General: vertices.push_back({AtZ(local, 0) * options_.scale, vertex.bulge}); break;
        }
    }
    if (vertices.empty()) return;
    const bool closed = polyline.flags & DxfInPolyline::Closed;
    // The last vertex of an open polyline starts no segment, so a bulge there has nothing to bend,
    // and it would mark the vertex as the start of an arc.
    if (!closed) vertices.back().bulge = 0;
    TEntityRec ent = InitConvertedEntity(EntityKind::Polyline);
    if (!AddVertices(drawing_, ent, vertices)) return void(full_ = report_.storeFull = true);
    ent.polyline.closed = closed;
    // In a tilted plane the outline starts from height 0, because the elevation is part of where
    // the symbol is placed. Adding it here as well would count it twice.
    const double base = kind == ExtrusionClass::General ? 0 : vertices[0].point.z;
    ent.polyline.baseZ = base;
    ent.polyline.heightZ = base + L(common.thickness);
    const bool added = kind == ExtrusionClass::General
                           ? WrapInSymbol(ent, common, ocs, P(xform_pnt({0, 0, polyline.elevation}, ocs)))
                           : AddConvertedEntity(ent, common);
    if (!added) {
        // Wrapping can fail after the entity itself has been stored. An entity with an address
        // keeps its vertices, and only one without is cleared.
        if (!ent.addr) DbPolyvertClear(drawing_, ent.polyline.vertices);
        return;
    }
    // The width is constant only if the polyline's two defaults agree and no vertex has a width of
    // its own. Constant zero is passed on too, and KeepWidths then finds nothing to keep.
    const bool constant = polyline.startWidth == polyline.endWidth &&
                          std::all_of(polyline.vertices.begin(), polyline.vertices.end(),
                                      [](const DxfInVertex& v) { return v.startWidth == 0 && v.endWidth == 0; });
    KeepWidths(ent, constant ? std::optional(polyline.startWidth) : std::nullopt, widths);
}

// The vertices form a grid of m rows with n points each, stored row after row. Each cell becomes
// two triangles, so an open grid of 3 by 4 has 2 * 3 = 6 cells and gives 12 triangles.
void DxfConverter::Mesh(const DxfInCommon& common, const DxfInPolyline& polyline) {
    std::vector<Point> points;
    for (const DxfInVertex& vertex : polyline.vertices)
        if (!(vertex.flags & DxfInVertex::FrameControl)) points.push_back(P(vertex.position));
    const long m = polyline.meshM, n = polyline.meshN;
    // A grid with fewer points than its size promises is dropped whole, for the index below has no
    // check of its own.
    if (m < 1 || n < 1 || static_cast<std::size_t>(m * n) > points.size()) return;
    const bool closedM = polyline.flags & DxfInPolyline::Closed, closedN = polyline.flags & DxfInPolyline::ClosedN;
    // The remainders lead from the last row or column back to the first, which closes the mesh.
    // With 3 rows, row 3 is row 0 again.
    const auto at = [&](long i, long j) { return points[static_cast<std::size_t>((i % m) * n + (j % n))]; };
    for (long i = 0; i < (closedM ? m : m - 1); ++i) {
        for (long j = 0; j < (closedN ? n : n - 1); ++j) {
            if (full_) return;
            // Edge 2 of this triangle and edge 0 of the next are the diagonal of the cell, which
            // is not a line of the mesh, so both are hidden.
            Triangle(common, at(i, j), at(i, j + 1), at(i + 1, j + 1), 2, false);
            Triangle(common, at(i, j), at(i + 1, j + 1), at(i + 1, j), 0, false);
        }
    }
}

// Positions and faces share one list of vertices and are told apart by flags. The positions are
// gathered first, because a face refers to them by number.
void DxfConverter::PolyFace(const DxfInCommon& common, const DxfInPolyline& polyline) {
    std::vector<Point> points;
    for (const DxfInVertex& vertex : polyline.vertices)
        if ((vertex.flags & DxfInVertex::MeshVertex) || !(vertex.flags & DxfInVertex::FaceRecord))
            points.push_back(P(vertex.position));
    for (const DxfInVertex& vertex : polyline.vertices) {
        if (full_) return;
        // The exact opposite of the test above: a vertex with both flags is a position, and one
        // with the face flag alone is a face.
        if (!(vertex.flags & DxfInVertex::FaceRecord) || (vertex.flags & DxfInVertex::MeshVertex)) continue;
        // The corner list ends at its first zero. What has fewer than three corners spans no face
        // and is passed over.
        int corners = 0;
        while (corners < 4 && vertex.face[corners] != 0) ++corners;
        if (corners < 3) continue;
        TEntityRec ent = InitConvertedEntity(EntityKind::Polygon);
        ent.polygon.count = corners;
        bool inside = true;
        for (int k = 0; k < corners; ++k) {
            // The sign is not part of the number: it says that the edge starting at this corner is
            // hidden. Corners 1, -2, 3, 0 make a triangle over points 1, 2 and 3 whose second edge
            // is invisible.
            const int index = std::abs(vertex.face[k]);
            // Numbers count from 1, and zero has ended the list already, so only the upper bound
            // needs a test. One number beyond the points discards the whole face.
            inside = inside && index <= static_cast<int>(points.size());
            if (!inside) break;
            ent.polygon.vertices[k] = points[index - 1];
            ent.polygon.edgeVisible[k] = vertex.face[k] > 0;
        }
        if (inside) AddConvertedEntity(ent, common);
    }
}

// Follows the same path as PolylineOf2d, with the same three cases of extrusion, but each vertex
// counts: there are no fitted or frame vertices to leave out, and a vertex without widths takes no
// default.
void DxfConverter::LwPolyline(const DxfInCommon& common, const DxfInLwPolyline& polyline) {
    const ExtrusionClass kind = ClassifyExtrusion(common.extrusion);
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    std::vector<PlanVertex> vertices;
    for (const DxfInLwVertex& vertex : polyline.vertices) {
        const Point local{vertex.x, vertex.y, polyline.elevation};
        switch (kind) {
        case ExtrusionClass::Plan: vertices.push_back({P(local), vertex.bulge}); break;
        case ExtrusionClass::PlanFromBelow: vertices.push_back({P(xform_pnt(local, ocs)), -vertex.bulge}); break;
        case ExtrusionClass::General: vertices.push_back({AtZ(local, 0) * options_.scale, vertex.bulge}); break;
        }
    }
    if (vertices.empty()) return;
    if (!polyline.closed) vertices.back().bulge = 0;
    TEntityRec ent = InitConvertedEntity(EntityKind::Polyline);
    if (!AddVertices(drawing_, ent, vertices)) return void(full_ = report_.storeFull = true);
    ent.polyline.closed = polyline.closed;
    const double base = kind == ExtrusionClass::General ? 0 : vertices[0].point.z;
    ent.polyline.baseZ = base;
    ent.polyline.heightZ = base + L(common.thickness);
    const bool added = kind == ExtrusionClass::General
                           ? WrapInSymbol(ent, common, ocs, P(xform_pnt({0, 0, polyline.elevation}, ocs)))
                           : AddConvertedEntity(ent, common);
    if (!added) {
        // As in PolylineOf2d, the vertices are cleared only while no stored entity owns them.
        if (!ent.addr) DbPolyvertClear(drawing_, ent.polyline.vertices);
        return;
    }
    std::vector<VertexWidths> widths;
    for (const DxfInLwVertex& vertex : polyline.vertices) widths.push_back({vertex.startWidth, vertex.endWidth});
    KeepWidths(ent, polyline.hasConstantWidth ? std::optional(polyline.constantWidth) : std::nullopt, widths);
}

// Widths have no place in the polyline itself and are kept as attributes, so the entity must be in
// the drawing already. Type 1 is one width for all of it; type 2 has a start and an end for each
// vertex, numbered from 1 in the order of the list.
void DxfConverter::KeepWidths(TEntityRec& ent, std::optional<double> constant, std::span<const VertexWidths> widths) {
    if (constant && *constant != 0) {
        AddAttribute(ent, IntegerAttrib("ZK_Widthtype", 1));
        AddAttribute(ent, RealAttrib("ZK_Cwidth", L(*constant)));
        return;
    }
    // With no width anywhere nothing is attached, so a plain polyline stays free of attributes. A
    // constant width of zero ends up here as well and is decided by the vertices.
    if (std::none_of(widths.begin(), widths.end(), [](VertexWidths w) { return w.start != 0 || w.end != 0; })) return;
    AddAttribute(ent, IntegerAttrib("ZK_Widthtype", 2));
    for (std::size_t i = 0; i < widths.size(); ++i)
        AddAttribute(ent, PointAttrib("ZK_Vert_" + std::to_string(i + 1), {L(widths[i].start), L(widths[i].end), 0}));
}

// Has two results. As a point, the spline is not drawn, and its data are kept as attributes of a
// marker. Otherwise it is broken into straight segments, which become a polyline if they lie at
// one height and 3D lines if not.
void DxfConverter::Spline(const DxfInCommon& common, const DxfInSpline& spline) {
    if (options_.splineAsPoint) {
        // Fit points are preferred to control points here, and the curve drawn below does the
        // opposite. ZK_CONTROL is attached when the numbered points are control points.
        const bool fitted = !spline.fitPoints.empty();
        const std::vector<Point>& points = fitted ? spline.fitPoints : spline.controlPoints;
        if (points.empty()) return;
        TEntityRec ent = InitConvertedEntity(EntityKind::Marker);
        ent.marker.position = P(points.front());
        ent.marker.style = MarkStyle::Square;
        if (!AddConvertedEntity(ent, common)) return;
        const bool rational = spline.flags & DxfInSpline::Rational;
        AddAttribute(ent, IntegerAttrib("ZK_SPLINE", 1));
        if (!fitted) AddAttribute(ent, IntegerAttrib("ZK_CONTROL", 1));
        AddAttribute(ent, IntegerAttrib("ZK_NUMPT", static_cast<int>(points.size())));
        AddAttribute(ent, IntegerAttrib("ZK_DEGREE", spline.degree));
        for (std::size_t i = 0; i < points.size(); ++i)
            AddAttribute(ent, PointAttrib("ZK_SPNT_" + std::to_string(i + 1), P(points[i])));
        AddAttribute(ent, IntegerAttrib("ZK_FLAG", spline.flags));
        // A tangent that the file leaves out is stored as a zero vector, so the attribute is there
        // in either case.
        AddAttribute(ent, PointAttrib("ZK_START_TAN", spline.startTangent.value_or(Point{})));
        AddAttribute(ent, PointAttrib("ZK_END_TAN", spline.endTangent.value_or(Point{})));
        AddAttribute(ent, RealAttrib("ZK_FIT_TOL", spline.fitTolerance));
        AddAttribute(ent, RealAttrib("ZK_KNOT_TOL", spline.knotTolerance));
        AddAttribute(ent, RealAttrib("ZK_CTRL_TOL", spline.controlTolerance));
        AddAttribute(ent, IntegerAttrib("ZK_WEIGHTS", rational ? static_cast<int>(points.size()) : 0));
        AddAttribute(ent, IntegerAttrib("ZK_NUMKNOTS", static_cast<int>(spline.knots.size())));
        for (std::size_t i = 0; i < spline.knots.size(); ++i)
            AddAttribute(ent, RealAttrib("ZK_KNOT_" + std::to_string(i + 1), spline.knots[i]));
        if (rational)
            for (std::size_t i = 0; i < spline.weights.size(); ++i)
                AddAttribute(ent, RealAttrib("ZK_WGHT_" + std::to_string(i + 1), spline.weights[i]));
        return;
    }
    TSplineDesc description;
    for (const Point p : spline.controlPoints) description.controlPoints.push_back(P(p));
    description.knots = spline.knots;
    description.weights = spline.weights;
    description.degree = spline.degree;
    description.rational = spline.flags & DxfInSpline::Rational;
    // The fit points are used only when there are no control points. Interpolating them replaces
    // the whole description, including the knots, weights and degree copied above.
    if (description.controlPoints.empty()) {
        std::vector<Point> fit;
        for (const Point p : spline.fitPoints) fit.push_back(P(p));
        description = InterpolateFitPoints(fit);
    }
    const std::vector<Segment> segments = SplineToSegments(description);
    if (segments.empty()) return;
    const bool level = std::all_of(segments.begin(), segments.end(), [&](const Segment& s) {
        return std::abs(s.from.z - segments[0].from.z) <= Tiny && std::abs(s.to.z - segments[0].from.z) <= Tiny;
    });
    // A polyline has a single base height, so a curve that leaves the height of its start by more
    // than Tiny cannot be one.
    if (!level) {
        for (const Segment& segment : segments) Line3d(common, segment.from, segment.to);
        return;
    }
    std::vector<PlanVertex> vertices;
    // Each segment gives its start, which is the end of the one before, so only the very last end
    // is still missing.
    for (const Segment& segment : segments) vertices.push_back({segment.from, 0});
    const bool closed = spline.flags & DxfInSpline::Closed;
    // The last end is left out if the curve is closed and comes back to its start, for it would
    // repeat the first vertex. A spline marked closed that ends elsewhere keeps it, and the
    // polyline closes the gap.
    if (!closed || !Near(segments.back().to, segments.front().from)) vertices.push_back({segments.back().to, 0});
    TEntityRec ent = InitConvertedEntity(EntityKind::Polyline);
    if (!AddVertices(drawing_, ent, vertices)) return void(full_ = report_.storeFull = true);
    ent.polyline.closed = closed;
    ent.polyline.baseZ = ent.polyline.heightZ = segments[0].from.z;
    if (!AddConvertedEntity(ent, common)) DbPolyvertClear(drawing_, ent.polyline.vertices);
}

// The leader is drawn as an open polyline at the height of its first vertex. Arrowhead, hookline
// and offsets are not drawn; they are kept as attributes.
void DxfConverter::Leader(const DxfInCommon& common, const DxfInLeader& leader) {
    if (leader.vertices.size() < 2) return;
    std::vector<PlanVertex> vertices;
    for (const Point p : leader.vertices) vertices.push_back({P(p), 0});
    TEntityRec ent = InitConvertedEntity(EntityKind::Polyline);
    if (!AddVertices(drawing_, ent, vertices)) return void(full_ = report_.storeFull = true);
    ent.polyline.baseZ = ent.polyline.heightZ = vertices[0].point.z;
    if (!AddConvertedEntity(ent, common)) return DbPolyvertClear(drawing_, ent.polyline.vertices);
    AddAttribute(ent, IntegerAttrib("ZK_LEADER", leader.pathType));
    AddAttribute(ent, IntegerAttrib("ZK_AROHON", leader.arrowhead ? 1 : 0));
    AddAttribute(ent, IntegerAttrib("ZK_HXDIR", leader.hooklineDirection));
    AddAttribute(ent, IntegerAttrib("ZK_HHLINE", leader.hookline));
    AddAttribute(ent, PointAttrib("ZK_TXTOFF", L(1) * leader.annotationOffset));
    // A direction, so it is stored without the factor that the offsets on either side take.
    AddAttribute(ent, PointAttrib("ZK_XDIR", leader.horizontalDirection));
    AddAttribute(ent, PointAttrib("ZK_BLKOFF", L(1) * leader.blockOffset));
}

// A multiline is taken apart into 3D lines and arcs: first each element along its vertices, then
// the joints, then the caps. Elements are numbered across the line, and the first and last of them
// are the outer ones that joints and caps connect.
void DxfConverter::MLine(const DxfInCommon& common, const DxfInMLine& mline) {
    const std::size_t elements = static_cast<std::size_t>(mline.elementCount);
    if (mline.vertices.size() < 2 || elements == 0) return;
    // Without its style, a multiline keeps straight caps at both ends.
    const DxfInMLineStyle* style = file_.FindMLineStyle(mline);
    const int flags = style ? style->flags : DxfInMLineStyle::StartLineCap | DxfInMLineStyle::EndLineCap;
    // An element by block takes the multiline's own colour.
    const auto colour = [&](std::size_t e) -> std::int32_t {
        // The -1 is Line3d's sign for keeping the entity's own colour. An element that the style
        // does not describe gets it too.
        if (!style || e >= style->elements.size() || style->elements[e].colour == AciByBlock) return -1;
        return style->elements[e].colour;
    };
    // Circle takes no colour of its own, so for the round caps the element's colour is put into a
    // copy of the common data.
    const auto coloured = [&](std::size_t e) {
        DxfInCommon element = common;
        if (const std::int32_t c = colour(e); c >= 0) element.colour = c, element.trueColour.reset();
        return element;
    };
    // The point of element e at vertex v lies along the vertex's miter, at the first of its parameters; in file units.
    const auto at = [&](std::size_t v, std::size_t e) {
        const DxfInMLineVertex& vertex = mline.vertices[v];
        // An element without a parameter at this vertex is taken to lie on the vertex itself.
        const double along =
            e < vertex.parameters.size() && !vertex.parameters[e].empty() ? vertex.parameters[e][0] : 0;
        return vertex.position + vertex.miter * along;
    };
    const std::size_t last = mline.vertices.size() - 1, outer = elements - 1;
    const bool closed = mline.flags & DxfInMLine::Closed;
    for (std::size_t e = 0; e < elements; ++e) {
        for (std::size_t v = 0; v < last; ++v) Line3d(common, P(at(v, e)), P(at(v + 1, e)), colour(e));
        if (closed && elements >= 2) Line3d(common, P(at(last, e)), P(at(0, e)), colour(e));
    }
    // Joints and caps run between two outer elements, so a single element is finished here.
    if (elements < 2) return;

    // Across the lines at a vertex: the outer elements meet in the middle, each in its own colour.
    const auto across = [&](std::size_t v) {
        const Point middle = (at(v, 0) + at(v, outer)) * 0.5;
        Line3d(common, P(at(v, 0)), P(middle), colour(0));
        Line3d(common, P(middle), P(at(v, outer)), colour(outer));
    };
    // An open multiline has joints only at its inner vertices, because its ends belong to the
    // caps. With four vertices that is 1 and 2 when open, and 0 to 3 when closed.
    if (flags & DxfInMLineStyle::Joints)
        for (std::size_t v = closed ? 0 : 1; v <= (closed ? last : last - 1); ++v) across(v);
    if (closed) return;

    // The multiline's points are in world coordinates, while Circle expects centre and angles in
    // the plane of the extrusion. Without an inverse the points are used as they are.
    const auto inverse = matinvert(OcsToWcsMatrix(common.extrusion));
    const auto local = [&](Point p) { return inverse ? xform_pnt(p, *inverse) : p; };
    // A round end: a half circle from the first element to the last, bulging away from the neighbouring vertex, each
    // half in its element's colour. Inner arcs join the pairs of elements inside it in the same way, at its angles.
    const auto roundEnd = [&](std::size_t v, std::size_t neighbour, bool round, bool inner) {
        const Point a = local(at(v, 0)), b = local(at(v, outer));
        const Point away = local(mline.vertices[v].position) - local(mline.vertices[neighbour].position);
        // The perpendicular to the line between the outer elements. It is turned round if it
        // points towards the neighbouring vertex, so that the cap bulges outwards.
        Point side{-(b - a).y, (b - a).x, 0};
        if (side.x * away.x + side.y * away.y < 0) side = -side;
        const Point centre = (a + b) * 0.5;
        const double toA = vec_angle(a - centre), toSide = vec_angle(side), toB = vec_angle(b - centre);
        // Counterclockwise from a reaches the side first when the side lies to the left of a.
        const bool fromA = (a - centre).x * side.y - (a - centre).y * side.x > 0;
        // Inner arcs pair the elements from outside inwards. Five elements give two pairs, 0 with
        // 4 and 1 with 3, and the middle one stays alone. With three or fewer there is no inner
        // pair.
        const std::size_t pairs = inner && elements > 3 ? elements / 2 : 1;
        // Pair 0 is the outer arc, so without a round cap the count starts at 1 and only the inner
        // arcs are drawn.
        for (std::size_t k = round ? 0 : 1; k < pairs; ++k) {
            const std::size_t partner = outer - k;
            if (partner <= k) break;
            const Point p = local(at(v, k)), q = local(at(v, partner));
            const double radius = vec_len(q - p) / 2;
            if (radius <= 0) continue;
            const Point middle = AtZ((p + q) * 0.5, centre.z);
            // Circle draws counterclockwise, so the order of the angles decides which half
            // appears. At an end heading in +x with a above and b below, the side is at angle 0
            // and a at Pi/2: fromA is false, and a's quarter runs from the side to a.
            if (fromA) {
                Circle(coloured(k), middle, radius, toA, toSide, false);
                Circle(coloured(partner), middle, radius, toSide, toB, false);
            } else {
                Circle(coloured(k), middle, radius, toSide, toA, false);
                Circle(coloured(partner), middle, radius, toB, toSide, false);
            }
        }
    };
    // The multiline can suppress the caps of either end, whatever its style asks for.
    if (!(mline.flags & DxfInMLine::NoStartCaps)) {
        if (flags & DxfInMLineStyle::StartLineCap) across(0);
        if (flags & (DxfInMLineStyle::StartRoundCap | DxfInMLineStyle::StartInnerArcs))
            roundEnd(0, 1, flags & DxfInMLineStyle::StartRoundCap, flags & DxfInMLineStyle::StartInnerArcs);
    }
    if (!(mline.flags & DxfInMLine::NoEndCaps)) {
        if (flags & DxfInMLineStyle::EndLineCap) across(last);
        if (flags & (DxfInMLineStyle::EndRoundCap | DxfInMLineStyle::EndInnerArcs))
            roundEnd(last, last - 1, flags & DxfInMLineStyle::EndRoundCap, flags & DxfInMLineStyle::EndInnerArcs);
    }
}

// Each boundary path is turned into a closed list of vertices. One of them becomes the polyline,
// the rest become voids in it, and the fill or pattern is attached last, when the outline with its
// voids is complete.
void DxfConverter::Hatch(const DxfInCommon& common, const DxfInHatch& hatch) {
    const ExtrusionClass kind = ClassifyExtrusion(common.extrusion);
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    const auto place = [&](Point local) { return P(xform_pnt(AtZ(local, hatch.elevation), ocs)); };
    const bool mirrored = kind == ExtrusionClass::PlanFromBelow;
    struct HatchOutline {
        std::vector<PlanVertex> vertices;
        bool closed;
        bool outer;
    };
    std::vector<HatchOutline> outlines;
    for (const DxfInHatchPath& path : hatch.paths) {
        if (full_) return;
        std::vector<PlanVertex> vertices;
        // A path comes either as a ready polyline or as a list of edges. If the polyline has
        // vertices, the edges are not looked at.
        if (!path.polyline.empty()) {
            for (const DxfInLwVertex& v : path.polyline)
                vertices.push_back({place({v.x, v.y, 0}), mirrored ? -v.bulge : v.bulge});
        } else {
            // An outline of edges becomes one polyline where its edges follow each other; arcs keep their bulge.
            for (const DxfInEdge& edge : path.edges) {
                if (const auto* line = std::get_if<DxfInEdgeLine>(&edge)) {
                    // An edge gives only its start, because its end is the start of the next one.
                    // The last edge is completed by the polyline being closed.
                    vertices.push_back({place(line->start), 0});
                } else if (const auto* arc = std::get_if<DxfInEdgeArc>(&edge)) {
                    double start = arc->startAngle, end = arc->endAngle;
                    // The angles of a clockwise edge are measured the other way round, so they are
                    // negated to get ordinary ones. Clockwise from 0 to Pi/2 becomes 0 to -Pi/2, a
                    // sweep of -Pi/2.
                    if (!arc->counterClockwise) std::tie(start, end) = std::pair(-start, -end);
                    double sweep = end - start;
                    // The sweep has to have the sign of its direction, also across angle zero:
                    // counterclockwise from 3/2 Pi to Pi/2 gives -Pi at first and +Pi after the
                    // correction, hence a bulge of tan(Pi/4) = 1.
                    if (arc->counterClockwise && sweep < 0) sweep += TwoPi;
                    if (!arc->counterClockwise && sweep > 0) sweep -= TwoPi;
                    const Point from = arc->centre + sincos(arc->radius, start);
                    // One vertex cannot describe a whole turn: its bulge would be the tangent of a
                    // right angle, and start and end would coincide.
                    if (std::abs(std::abs(sweep) - TwoPi) <= Tiny) {
                        // A whole circle: two halves.
                        vertices.push_back({place(from), mirrored ? -1.0 : 1.0});
                        vertices.push_back(
                            {place(arc->centre + sincos(arc->radius, start + Pi)), mirrored ? -1.0 : 1.0});
                    } else {
                        const double bulge = std::tan(sweep / 4);
                        vertices.push_back({place(from), mirrored ? -bulge : bulge});
                    }
                } else if (const auto* ellipse = std::get_if<DxfInEdgeEllipse>(&edge)) {
                    const double major = vec_len(ellipse->majorAxis), turn = vec_angle(ellipse->majorAxis);
                    double start = ellipse->startAngle, end = ellipse->endAngle;
                    if (!ellipse->counterClockwise) std::tie(start, end) = std::pair(-start, -end);
                    double sweep = end - start;
                    // Equal angles mean a whole ellipse, so zero is corrected as well; for the arc
                    // above it is not.
                    if (ellipse->counterClockwise && sweep <= 0) sweep += TwoPi;
                    if (!ellipse->counterClockwise && sweep >= 0) sweep -= TwoPi;
                    // An ellipse cannot be given by a bulge, so it becomes 36 straight pieces, of
                    // 10 degrees each for a whole one. The end point is not added, for the next
                    // edge begins there.
                    for (int k = 0; k < 36; ++k) {
                        const double t = start + sweep * k / 36;
                        vertices.push_back(
                            {place(ellipse->centre +
                                   Turned({major * std::cos(t), major * ellipse->ratio * std::sin(t), 0}, turn)),
                             0});
                    }
                } else if (const auto* spline = std::get_if<DxfInEdgeSpline>(&edge)) {
                    TSplineDesc description{spline->controlPoints, {}, spline->knots, spline->weights, spline->degree,
                                            spline->rational};
                    // As with a spline entity, the fit points serve only where there are no
                    // control points. The curve is worked out in the hatch's plane, and its points
                    // are placed afterwards.
                    if (description.controlPoints.empty()) description = InterpolateFitPoints(spline->fitPoints);
                    for (const Segment& segment : SplineToSegments(description))
                        vertices.push_back({place(segment.from), 0});
                }
            }
        }
        if (vertices.size() < 2) continue;
        outlines.push_back({std::move(vertices), path.closed,
                            (path.flags & (DxfInHatchPath::External | DxfInHatchPath::Outermost)) != 0});
    }
    if (outlines.empty()) return;
    // The outermost path is the polyline; the others are its voids, so that the fill or pattern spares them.
    const auto outer = std::find_if(outlines.begin(), outlines.end(), [](const HatchOutline& o) { return o.outer; });
    // If no path is marked as outer, the first one serves as the outline. The order of the others
    // does not matter, since all of them become voids.
    if (outer != outlines.end()) std::iter_swap(outlines.begin(), outer);
    TEntityRec ent = InitConvertedEntity(EntityKind::Polyline);
    if (!AddVertices(drawing_, ent, outlines.front().vertices)) return void(full_ = report_.storeFull = true);
    ent.polyline.closed = true;
    ent.polyline.baseZ = outlines.front().vertices[0].point.z;
    ent.polyline.heightZ = ent.polyline.baseZ + L(common.thickness);
    if (!AddConvertedEntity(ent, common)) return DbPolyvertClear(drawing_, ent.polyline.vertices);
    // Each void is made from the outline and linked to it before it gets its vertices, and is then
    // stored again with them. That is why the outline has to be in the drawing before this loop.
    for (auto hole = outlines.begin() + 1; hole != outlines.end(); ++hole) {
        TEntityRec inner = plvoid_init(ent);
        if (!plvoid_add(ent, inner) || !AddVertices(drawing_, inner, hole->vertices) || !void_update(inner))
            return void(full_ = report_.storeFull = true);
    }
    // Linking the voids may have changed the outline's record, so it is stored again before the
    // fill or pattern is attached.
    if (!ent_update(ent)) return void(full_ = report_.storeFull = true);
    const bool filled =
        hatch.solid ? SetEntityFill(ent, InitSolidFillAttribute(drawing_, ent.colour, FillPattern::Solid, ent.colour))
                    : HatchPattern(ent, hatch);
    // The outline stays in the drawing even then; what is counted as skipped is its fill or
    // pattern.
    if (!filled) ++report_.skipped["HATCH"];
}

// The pattern of a hatch, as the drawing's own pattern of that name or else as the file describes it.
bool DxfConverter::HatchPattern(TEntityRec& outline, const DxfInHatch& hatch) {
    // The scale is divided by below, so zero or a negative value is replaced by 1.
    const double scale = hatch.scale > 0 ? hatch.scale : 1;
    if (!FindHatchPattern(drawing_, hatch.pattern)) {
        if (hatch.patternLines.empty()) return false;
        // The file gives the lines scaled and turned already; the pattern keeps them as at scale 1 and angle 0.
        std::vector<THatchLineRec> lines;
        for (const DxfInPatternLine& line : hatch.patternLines) {
            THatchLineRec record;
            // A line at 75 degrees in a hatch turned by 30 is kept at 45, and the definition's
            // angle adds the 30 again.
            record.angle = line.angle - hatch.angle;
            record.origin = Turned(line.base, -hatch.angle) / scale;
            // The offset is turned by the line's own angle, not the hatch's, so that it is
            // measured along and across the line. For a line at 90 degrees, an offset of (-2, 0)
            // becomes (0, 2), and at scale 2 it is kept as (0, 1).
            record.offset = Turned(line.offset, -line.angle) / scale;
            for (const double dash : line.dashes) record.AddDash(dash / scale);
            record.isFirstLine = lines.empty();
            lines.push_back(record);
        }
        // The expression sets both flags for a full store and, being negated, returns false.
        if (!CreateHatchPattern(drawing_, hatch.pattern, {}, lines)) return !(full_ = report_.storeFull = true);
    }
    THatchDefRec definition;
    definition.angle = hatch.angle;
    // Gives back the scale that was divided out of the lines, together with that of the import: a
    // hatch scale of 2 and an import scale of 25.4 make 50.8.
    definition.scale = scale * options_.scale;
    definition.origin = P({0, 0, hatch.elevation});
    definition.pattern = hatch.pattern;
    return StoreHatchDefinition(outline, definition, HatchFollowsOrigin | HatchFollowsAngle | HatchFollowsScale);
}

}  // namespace zk
