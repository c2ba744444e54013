/*
 * Turns polygons, slabs and polylines into small faces and hands each to a routine of the
 * caller's. An outline and its voids become contours, the outer one first; a region that is
 * already a single face stays whole, and others are cut into triangles. FaceMaker then places each
 * face by a matrix, writes it into one reused record, drops it if it has no area and counts it
 * otherwise. Regions with height become prisms, or slab records where a polyline's caller asks for
 * them, while an open polyline or one without a surface gives only walls.
 */
#include "kernel/derived/faces/entity_tessellation.h"

#include <algorithm>

#include "base/settings/preferences.h"
#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {
namespace {

constexpr int ArcRefinement = 4;
constexpr double SamePoint = 0.001;

int FineDivisions(const DrawPipe& pipe) { return pipe.arcDivisions * (pipe.fixedDivisions ? 1 : ArcRefinement); }

void AddContour(TPolyInfoData& contours, const Outline& outline) {
    for (const auto& [point, edgeVisible] : outline) contours.AddVertex(point, edgeVisible);
    contours.EndContour();
}

Outline PolygonOutline(const PolygonPart& polygon) {
    Outline outline;
    for (const Point p : polygon.Vertices()) outline.push_back({p, polygon.edgeVisible[outline.size()]});
    return outline;
}

Outline Moved(Outline outline, Point by) {
    for (OutlineVertex& vertex : outline) vertex.point += by;
    return outline;
}

Outline TurnedOver(Outline outline) {
    ReversePolygonVertices(outline);
    return outline;
}

bool HasArea(const Outline& face) { return vec_len(PolygonNormal(face)) > 0.5; }

// A region that needs no dividing.
std::optional<Outline> AsOneFace(const DrawPipe& pipe, const TPolyInfoData& region) {
    if (region.VertexCount() > (pipe.keepQuads ? 4 : 3)) return std::nullopt;
    Outline face = region.Contours().front();
    // A contour may close by repeating its first point, and the repeat would pass for a corner of
    // its own.
    if (distance3(face.front().point, face.back().point) <= SamePoint) face.pop_back();
    if (face.size() == 4 && QuadNeedsTessellation(std::span(face).first<4>())) return std::nullopt;
    return face;
}

std::vector<Outline> Divided(const DrawPipe& pipe, const TPolyInfoData& region) {
    if (const auto whole = AsOneFace(pipe, region)) return {*whole};
    std::vector<Outline> faces;
    for (const Triangle& triangle : region.Tessellate()) {
        for (OutlineVertex& vertex : faces.emplace_back(triangle.begin(), triangle.end())) {
            // A region whose edges are all hidden must not show the lines that divide it either.
            vertex.edgeVisible = vertex.edgeVisible && region.HasVisibleEdge();
        }
    }
    return faces;
}

// Hands over the faces of one entity, given in its own coordinates.
class FaceMaker {
public:
    FaceMaker(const TEntityRec& source, const Matrix& placement, FaceRoutine take)
        : record_(DbInitEntity(*source.drawing, EntityKind::Polygon)), placement_(placement), take_(take) {
        CopyEntityStyle(source, record_);
        record_.layer = source.layer;
        record_.faceRole = FaceRole::Face;
    }

    int Count() const { return count_; }

    void Flat(const Outline& face) {
        if (!HasArea(face)) return;
        PolygonPart& polygon = record_.polygon;
        // The record is overwritten by the next face, so a routine that keeps faces must copy it
        // during the call. Faces have at most four vertices here: Divided gives triangles or a
        // whole face of up to four, and Wall gives four.
        polygon.count = static_cast<int>(face.size());
        for (std::size_t i = 0; i < face.size(); ++i) {
            polygon.vertices[i] = xform_pnt(face[i].point, placement_);
            polygon.edgeVisible[i] = face[i].edgeVisible;
        }
        take_(record_);
        ++count_;
    }

    void Slab(const Outline& base, Point rise) {
        // The kind is not set back, so a maker that has made a slab must not go on to plain faces.
        // MakePolylineFaces keeps to this, since one rise serves all faces of a polyline.
        record_.kind = EntityKind::Slab;
        record_.polygon.slab = true;
        record_.polygon.reference = xform_pnt(base.front().point + rise, placement_);
        Flat(base);
    }

    // Its top, its bottom, and a side at each visible edge.
    void Prism(Outline base, Point rise) {
        if (!HasArea(base)) return;
        const bool clockwiseFromTop = vec_dot(PolygonNormal(base), rise) > 0;
        const bool mirrored = mat_det4(placement_) > 0;
        // A placement with a negative determinant turns the winding over, so the base is wound the
        // other way beforehand. With normal (0, 0, 1), rise (0, 0, 3) and determinant 1 both tests
        // are true and the base stays; with rise (0, 0, -3) they differ and it is reversed.
        if (clockwiseFromTop != mirrored) ReversePolygonVertices(base);

        Flat(Moved(base, rise));
        Flat(TurnedOver(base));
        for (std::size_t i = 0; i < base.size(); ++i) {
            if (base[i].edgeVisible) Wall(base[i].point, base[(i + 1) % base.size()].point, rise, true);
        }
    }

    void Wall(Point from, Point to, Point rise, bool visible) {
        Flat({{from, visible}, {to, visible}, {to + rise, visible}, {from + rise, visible}});
    }

private:
    TEntityRec record_;
    Matrix placement_;
    FaceRoutine take_;
    int count_ = 0;
};

void MakePolygonFaces(const DrawPipe& pipe, const TEntityRec& ent, FaceMaker& maker) {
    TPolyInfoData region = CollectPolygonContours(ent);
    if (region.Contours().empty()) return;
    if (Prefs().coplanarCheck) MakeCoplanar(region.Contours().front());

    const Point normal = PolygonNormal(region.Contours().front());
    for (const Outline& face : Divided(pipe, region)) {
        if (ent.polygon.slab) {
            maker.Prism(face, ent.polygon.reference - ent.polygon.vertices[0]);
        } else {
            // A piece wound against the outer contour is turned over, so that all faces look the
            // same way, unless polygonNormalsFix is on.
            const bool turn = !Prefs().polygonNormalsFix && vec_dot(PolygonNormal(face), normal) < 0;
            maker.Flat(turn ? TurnedOver(face) : face);
        }
    }
}

void EmitPolylineWalls(const TEntityRec& chain, int divisions, double baseZ, Point rise, FaceMaker& maker) {
    const Outline outline = PolylineOutline(chain, divisions);
    const bool visible = std::ranges::any_of(outline, &OutlineVertex::edgeVisible);
    // A closed chain of four points gives four walls, the first between points 0 and 3; an open
    // one starts at point 1 and gives three.
    for (std::size_t i = chain.polyline.closed ? 0 : 1; i < outline.size(); ++i) {
        const Point previous = outline[(i + outline.size() - 1) % outline.size()].point;
        maker.Wall(AtZ(outline[i].point, baseZ), AtZ(previous, baseZ), rise, visible);
    }
}

void MakePolylineFaces(const DrawPipe& pipe, const TEntityRec& ent, SolidsAs solids, FaceMaker& maker) {
    const PolylinePart& polyline = ent.polyline;
    // With baseZ 5 and heightZ 2 the body stands on 2 and rises by 3, so the rise never points
    // down.
    const double baseZ = std::min(+polyline.baseZ, +polyline.heightZ);
    const Point rise{0, 0, std::abs(polyline.heightZ - polyline.baseZ)};
    if (!polyline.closed || !polyline.surface) {
        EmitPolylineWalls(ent, FineDivisions(pipe), baseZ, rise, maker);
        for (const TEntityRec& hole : Voids(ent)) EmitPolylineWalls(hole, FineDivisions(pipe), baseZ, rise, maker);
        return;
    }

    TPolyInfoData region = CollectPolylineContours(pipe, ent);
    if (region.Contours().empty()) return;
    // The contours come at the polyline's own baseZ, which is the upper end when heightZ lies
    // below it.
    region.SetAllZ(baseZ);
    for (const Outline& face : Divided(pipe, region)) {
        if (rise.z <= Fuzz) {
            maker.Flat(face);
        } else {
            solids == SolidsAs::Slabs ? maker.Slab(face, rise) : maker.Prism(face, rise);
        }
    }
}

}  // namespace

Outline PolylineOutline(const TEntityRec& polyline, int divisions) {
    Outline outline;
    const auto add = [&](Point p, bool visible) { outline.push_back({AtZ(p, polyline.polyline.baseZ), visible}); };
    for (const TPolyvertRec& vertex : Vertices(polyline)) {
        add(vertex.point, !vertex.hidden);
        if (vertex.last && !polyline.polyline.closed) break;
        for (const Point end : ChordEnds(vertex, divisions)) add(end, !vertex.hidden);
        // On a closed polyline the last chord ends at the first point, so dropping it also keeps
        // the outline from repeating its start. EmitPolylineWalls counts on that when it wraps
        // round.
        outline.pop_back();  // the next vertex
    }
    return outline;
}

TPolyInfoData CollectPolygonContours(const TEntityRec& polygon) {
    TPolyInfoData contours;
    AddContour(contours, PolygonOutline(polygon.polygon));
    for (const TEntityRec& hole : Voids(polygon)) AddContour(contours, PolygonOutline(hole.polygon));
    return contours;
}

TPolyInfoData CollectPolylineContours(const DrawPipe& pipe, const TEntityRec& polyline) {
    TPolyInfoData contours;
    AddContour(contours, PolylineOutline(polyline, FineDivisions(pipe)));
    for (const TEntityRec& hole : Voids(polyline)) AddContour(contours, PolylineOutline(hole, FineDivisions(pipe)));
    contours.SetAllZ(polyline.polyline.baseZ);
    return contours;
}

int TessellatePolyEntity(const DrawPipe& pipe, const TEntityRec& ent, FaceRoutine take, SolidsAs solids) {
    const bool polyline = ent.kind == EntityKind::Polyline;
    // Only a polyline's points are placed by the entity's matrix. Entities of other kinds than the
    // three handled below give no faces and a count of 0.
    FaceMaker maker(ent, polyline ? ent.matrix : Matrix{}, take);
    if (polyline) MakePolylineFaces(pipe, ent, solids, maker);
    if (IsOneOf(ent.kind, EntityKind::Polygon, EntityKind::Slab)) MakePolygonFaces(pipe, ent, maker);
    return maker.Count();
}

}  // namespace zk
