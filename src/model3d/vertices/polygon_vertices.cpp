#include "model3d/vertices/polygon_vertices.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/picking/pick.h"
#include "engine/selection/editing.h"
#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/matrix_repair.h"
#include "geometry/space/ocs.h"
#include "geometry/space/plane.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/void_transfer.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/records/hooks.h"
#include "kernel/records/stamps.h"
#include "model3d/vertices/messages.h"

namespace zk {

bool InsertVertexAt(PolygonPart& polygon, int edge, Point at) {
    if (polygon.count >= MaxPolygonVertices || edge < 1 || edge > polygon.count) return false;
    std::copy_backward(polygon.vertices.begin() + edge, polygon.vertices.begin() + polygon.count,
                       polygon.vertices.begin() + polygon.count + 1);
    std::copy_backward(polygon.edgeVisible.begin() + edge, polygon.edgeVisible.begin() + polygon.count,
                       polygon.edgeVisible.begin() + polygon.count + 1);
    polygon.vertices[edge] = at;
    polygon.edgeVisible[edge] = true;
    ++polygon.count;
    return true;
}

bool DeleteVertexAt(PolygonPart& polygon, int vertex) {
    if (polygon.count < 4 || vertex < 1 || vertex > polygon.count) return false;
    if (polygon.slab && vertex == 1)
        polygon.reference = polygon.reference + (polygon.vertices[1] - polygon.vertices[0]);
    std::copy(polygon.vertices.begin() + vertex, polygon.vertices.begin() + polygon.count,
              polygon.vertices.begin() + vertex - 1);
    std::copy(polygon.edgeVisible.begin() + vertex, polygon.edgeVisible.begin() + polygon.count,
              polygon.edgeVisible.begin() + vertex - 1);
    --polygon.count;
    return true;
}

void MoveVertexTo(PolygonPart& polygon, int vertex, Point to) {
    if (vertex < 1 || vertex > polygon.count) return;
    Point& moved = polygon.vertices[vertex - 1];
    if (polygon.slab && vertex == 1) polygon.reference = polygon.reference + (to - moved);
    moved = to;
}

namespace {

std::optional<Point> OntoPlane(const TEntityRec& ent, Point at) {
    return pick_on_poly(at, ent.polygon.Vertices(), CurrentMatrices(CurrentDrawing()).full);
}

}  // namespace

std::optional<int> NearestPolyVertex(const TEntityRec& ent, Point at) {
    const DrawPipe pipe = pipe_initoutput(CurrentDrawing());
    std::optional<int> nearest;
    double best = std::numeric_limits<double>::infinity();
    const std::span<const Point> vertices = ent.polygon.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::optional<Point> seen = pipe_xformpnt(pipe, vertices[i], pipe.view.matrices.entity);
        if (!seen) continue;
        const double distance = dist2sq(AtZ(*seen, 0), AtZ(at, 0));
        if (distance >= best) continue;
        best = distance;
        nearest = static_cast<int>(i) + 1;
    }
    return nearest;
}

std::optional<int> NearestPolyEdge(const TEntityRec& ent, Point at) {
    const DrawPipe pipe = pipe_initoutput(CurrentDrawing());
    std::optional<int> nearest;
    double best = std::numeric_limits<double>::infinity();
    const std::span<const Point> vertices = ent.polygon.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Segment edge{vertices[i], vertices[(i + 1) % vertices.size()]};
        const std::optional<Segment> seen = pipe_clipline(pipe, edge, pipe.view.matrices.entity);
        if (!seen) continue;
        const double distance = dis_from_seg(AtZ(seen->from, 0), AtZ(seen->to, 0), AtZ(at, 0));
        if (distance >= best) continue;
        best = distance;
        nearest = static_cast<int>(i) + 1;
    }
    return nearest;
}

std::optional<PolygonPart3d> PickPolygonPart(Point at, PartKind part) {
    TModeRec search = mode_init1();
    mode_enttype(search, EntityKind::Polygon, EntityKind::Slab);
    std::optional<TEntityRec> found = ent_near_pnt(at, search, ReportMiss::Yes);
    if (!found) return std::nullopt;
    const std::optional<int> index =
        part == PartKind::Edge ? NearestPolyEdge(*found, at) : NearestPolyVertex(*found, at);
    if (!index) {
        wrterri(msg::NoVertexSeen);
        return std::nullopt;
    }
    return PolygonPart3d{*found, *index};
}

void ToggleEdgeVisible(TEntityRec& ent, int edge) {
    if (edge < 1 || edge > ent.polygon.count) return;
    Modify(ent.addr, [edge](TEntityRec& changed) {
        bool& visible = changed.polygon.edgeVisible[edge - 1];
        visible = !visible;
    });
    ent = GetEntityOrFail(ent.addr);
}

void InsertPolyVertex(TEntityRec& ent, Point at, int edge) {
    if (ent.polygon.count >= MaxPolygonVertices) {
        wrterri(msg::PolygonVerticesFull);
        return;
    }
    const std::optional<Point> onPlane = OntoPlane(ent, at);
    if (!onPlane) return;
    Modify(ent.addr, [&](TEntityRec& changed) { InsertVertexAt(changed.polygon, edge, *onPlane); });
    ent = GetEntityOrFail(ent.addr);
}

void DeletePolyVertex(TEntityRec& ent, int vertex) {
    if (ent.polygon.count < 4) return;
    Modify(ent.addr, [vertex](TEntityRec& changed) { DeleteVertexAt(changed.polygon, vertex); });
    ent = GetEntityOrFail(ent.addr);
}

void MovePolyVertex(TEntityRec& ent, int vertex, Point at) {
    const std::optional<Point> onPlane = OntoPlane(ent, at);
    if (!onPlane) return;
    Modify(ent.addr, [&](TEntityRec& changed) { MoveVertexTo(changed.polygon, vertex, *onPlane); });
    ent = GetEntityOrFail(ent.addr);
}

void SetAllEdgesVisible(const TModeRec& selection, bool visible) {
    const BusyCursor busy;
    const TimeStampUpdate update;
    for (const lgl_addr address : SelectedAddresses(selection)) {
        Modify(address, [visible](TEntityRec& ent) {
            if (IsOneOf(ent.kind, EntityKind::Polygon, EntityKind::Slab)) ent.polygon.edgeVisible.fill(visible);
        });
    }
}

int ConvertPolygonsToPolylines(const TModeRec& selection, bool slabs) {
    const BusyCursor busy;
    const EntityKind wanted = slabs ? EntityKind::Slab : EntityKind::Polygon;
    int count = 0;
    {
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection)) {
            TEntityRec ent = GetEntityOrFail(address);
            if (ent.kind != wanted) continue;
            if (ReplaceByPolyline(ent)) ++count;
        }
    }
    const bool one = count == 1;
    const Msg what = slabs ? (one ? msg::OneSlab : msg::ManySlabs) : (one ? msg::OnePolygon : msg::ManyPolygons);
    WrtReport(GetMsg(msg::ConvertedLead) + std::to_string(count) + GetMsg(what) +
              GetMsg(one ? msg::IntoOnePolyline : msg::IntoPolylines));
    return count;
}

namespace {

// A closed polyline through the outline in the plane's own coordinates, placed back by the matrix; nothing when the
// store has no room for its vertices.
std::optional<TEntityRec> PolylineThrough(std::span<const Point> outline, const Matrix& toPlane, const Matrix& back,
                                          double topZ, bool slab) {
    TEntityRec polyline = InitEntity(EntityKind::Polyline);
    std::vector<Point> flat;
    for (const Point p : outline) flat.push_back(xform_pnt(p, toPlane));
    const double baseZ = flat.empty() ? 0 : flat.front().z;
    poly_fix(flat);
    for (const Point p : flat) {
        TPolyvertRec vertex = polyvert_init();
        vertex.point = AtZ(p, 0);
        if (!polyvert_add(vertex, polyline.polyline.vertices)) {
            DbPolyvertClear(CurrentDrawing(), polyline.polyline.vertices);
            return std::nullopt;
        }
    }
    polyline.matrix = back;
    polyline.polyline.closed = true;
    polyline.polyline.baseZ = baseZ;
    polyline.polyline.heightZ = slab ? topZ : baseZ;
    return polyline;
}

}  // namespace

bool ConvertToPolyline(const TEntityRec& ent) {
    const std::span<const Point> outline = ent.polygon.Vertices();
    const Point normal = poly_normal(outline);
    const double length = vec_len(normal);
    if (outline.size() < 3 || length == 0) return false;
    const Matrix back = mat_clean(OcsMatrixFromAxes(ArbitraryAxis(normal * (1 / length))), MatrixCorrection::On);
    const std::optional<Matrix> toPlane = matinvert(back);
    if (!toPlane) return false;
    const bool slab = ent.kind == EntityKind::Slab;
    const double topZ = xform_pnt(ent.polygon.reference, *toPlane).z;
    const TEntityStyleRec style = GetEntityStyle(ent);

    std::optional<TEntityRec> made = PolylineThrough(outline, *toPlane, back, topZ, slab);
    if (!made) return false;
    TEntityRec& polyline = *made;
    if (!AddEntityToLayer(polyline, style, ent.layer)) {
        DbPolyvertClear(CurrentDrawing(), polyline.polyline.vertices);
        return false;
    }
    for (const TEntityRec& hole : Voids(ent)) {
        const double holeTop = xform_pnt(hole.polygon.reference, *toPlane).z;
        std::optional<TEntityRec> holeLine = PolylineThrough(hole.polygon.Vertices(), *toPlane, back, holeTop, slab);
        const bool added = holeLine && AddEntityToLayer(*holeLine, style, ent.layer);
        if (added && AddPolylineAsVoid(polyline, *holeLine)) continue;
        // A polyline without one of the voids would lose it: the polygon stays as it was instead.
        if (added) ent_del(*holeLine);
        if (holeLine && !added) DbPolyvertClear(CurrentDrawing(), holeLine->polyline.vertices);
        ent_del(polyline);
        return false;
    }
    ShowEntity(GetEntityOrFail(polyline.addr));
    return true;
}

bool ReplaceByPolyline(TEntityRec& ent) {
    EraseFromScreen(ent, Redraw::Yes);
    if (ConvertToPolyline(ent)) {
        ent_del(ent);
        return true;
    }
    ShowEntity(ent);
    return false;
}

void DrawPolyEdge(const TEntityRec& ent, std::initializer_list<int> edges, EdgeShown shown) {
    EraseFromScreen(ent, Redraw::Yes);
    if (shown == EdgeShown::Shown) {
        if (const std::optional<TEntityRec> stored = ent_get(ent.addr)) ShowEntity(*stored);
        return;
    }
    TEntityRec without = ent;
    for (const int edge : edges) {
        if (edge >= 1 && edge <= without.polygon.count) without.polygon.edgeVisible[edge - 1] = false;
    }
    DrawOnScreen(without, Redraw::Yes);
}

}  // namespace zk
