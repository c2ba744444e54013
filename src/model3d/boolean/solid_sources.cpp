/*
 * Turns drawing entities into solids of triangles for the Boolean modeller. The drawing pipe hands
 * an entity's polygons to a consumer: SolidCollector transforms them, files their appearance and
 * adds triangles, while ExtentsCollector only measures them. SolidFromEntities makes a solid of
 * each entity and unites it with the group so far. A triangle carries just an index into the
 * TPolyInfoList, so the same list must serve from here until the result is written.
 */
#include "model3d/boolean/solid_sources.h"

#include <algorithm>

#include "display/output/collecting_sink.h"
#include "geometry/solids/boolean_modeller.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {
namespace {

constexpr int Triangle = 3;
constexpr int Quadrilateral = 4;

// The turn of a polygon, by the sum of its edges' cross products.
Point TurnOf(std::span<const Point> corners) {
    Point turn;
    // The sum points along the polygon's normal with twice its area as length: the unit square
    // taken counterclockwise gives (0, 0, 2), taken clockwise (0, 0, -2). The remainder closes the
    // ring.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        turn += vec_cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    return turn;
}

// Lives for the walk over one entity and holds references only, so the list, the solid and the
// drawing must outlast it.
class SolidCollector final : public PolygonConsumer {
public:
    // Of the entities of `walked`, whose layers the faces keep.
    SolidCollector(TPolyInfoList& list, TZKObject3D& solid, Drawing& walked)
        : list_(list), solid_(solid), walked_(walked) {}

    void AddPolygon(DrawPipe& pipe, const GeneratedPolygon& generated) override {
        const TEntityRec& polygon = generated.polygon;
        const int count = polygon.polygon.count;
        if (count < Triangle) return;
        // The solid takes triangles and AddQuadrilateral handles four corners; larger outlines and
        // those with voids are cut up first. The pieces keep the matrix and layer of the polygon
        // they came from.
        if (count > Quadrilateral || !polygon.polygon.voids.empty()) {
            TessellatePolyEntity(pipe, polygon, [&](const TEntityRec& piece) { Add(piece, generated); });
            return;
        }
        Add(polygon, generated);
    }

private:
    void Add(const TEntityRec& polygon, const GeneratedPolygon& generated) {
        const auto corners = polygon.polygon.Vertices();
        // Checked again for the pieces, as `placed` has room for four corners.
        if (corners.size() < Triangle || corners.size() > Quadrilateral) return;
        const TPolyInfo info{.store = generated.source.drawing.get(),
                             .colour = polygon.colour,
                             .material = polygon.material,
                             .layerStore = &walked_,
                             .layerAddress = generated.layer};
        const AppearanceIndex colour = list_.IndexOf(info);
        std::array<Point, 4> placed{};
        for (std::size_t i = 0; i < corners.size(); ++i) placed[i] = xform_pnt(corners[i], generated.matrix);
        if (corners.size() == Triangle) {
            solid_.AddTriangle(placed[0], placed[1], placed[2], colour);
        } else {
            AddQuadrilateral(solid_, placed, colour);
        }
    }

    TPolyInfoList& list_;
    TZKObject3D& solid_;
    Drawing& walked_;
};

// `found` tells an entity without faces from one that has them, so that the caller need not judge
// by the box.
class ExtentsCollector final : public PolygonConsumer {
public:
    void AddPolygon(DrawPipe&, const GeneratedPolygon& generated) override {
        if (generated.polygon.polygon.count < Triangle) return;
        found = true;
        for (const Point p : generated.polygon.polygon.Vertices()) box.Grow(xform_pnt(p, generated.matrix));
    }

    bool found = false;
    Box box;
};

}  // namespace

void AddQuadrilateral(TZKObject3D& solid, const std::array<Point, 4>& q, AppearanceIndex colour) {
    const Point turn = TurnOf(q);
    // True when a triangle turns the same way as the whole quadrilateral. In (4,0), (1,1), (0,4),
    // (0,0) the second corner points inwards, so the first three corners turn against the whole,
    // and the split runs from the second corner to the fourth instead.
    const auto turnsAlong = [&](Point a, Point b, Point c) { return vec_dot(vec_cross(b - a, c - a), turn) >= 0; };
    if (turnsAlong(q[0], q[1], q[2]) && turnsAlong(q[2], q[3], q[0])) {
        solid.AddTriangle(q[0], q[1], q[2], colour);
        solid.AddTriangle(q[2], q[3], q[0], colour);
        return;
    }
    solid.AddTriangle(q[1], q[2], q[3], colour);
    solid.AddTriangle(q[3], q[0], q[1], colour);
}

// Equal appearances share one index, which is what lets ToSymbol merge faces by comparing colours.
// Entries are only appended here, so an index handed out earlier keeps its meaning.
AppearanceIndex TPolyInfoList::IndexOf(const TPolyInfo& info) {
    const auto found = std::find(items.begin(), items.end(), info);
    if (found != items.end()) return static_cast<AppearanceIndex>(found - items.begin());
    items.push_back(info);
    return static_cast<AppearanceIndex>(items.size() - 1);
}

bool IsBooleanIgnoredKind(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Marker, Text, Line3d, Dimension, XRef, AttribText) || IsObjectEntityKind(kind);
}

std::optional<Box> BooleanOperandExtents(const TEntityRec& ent) {
    if (IsBooleanIgnoredKind(ent.kind)) return std::nullopt;
    DrawPipe pipe = InitExplodePipe(*ent.drawing);
    ExtentsCollector collector;
    // Measured without the shift that SolidFromEntities applies, because the origin of that shift
    // is taken from these boxes.
    poly3_ent(pipe, ent, Matrix{}, collector);
    if (!collector.found) return std::nullopt;
    return collector.box;
}

// The pipe walks into symbols itself; the layer that a triangle keeps is the one that its face is shown on: that of the
// plain entity it came from, or of the object or the reference in the drawing that generated or holds it.
void AddEntityToSolid(TPolyInfoList& list, const TEntityRec& ent, const Matrix& matrix, TZKObject3D& solid) {
    if (IsBooleanIgnoredKind(ent.kind)) return;
    DrawPipe pipe = InitExplodePipe(*ent.drawing);
    SolidCollector consumer(list, solid, *ent.drawing);
    poly3_ent(pipe, ent, matrix, consumer);
}

// Null when none of the addresses leads to an entity. After a break the group may be incomplete,
// so the caller has to ask progress.Aborted() before using it.
std::unique_ptr<TZKObject3D> SolidFromEntities(TPolyInfoList& list, const std::vector<lgl_addr>& entities,
                                               SolidProgress& progress) {
    const Matrix shift = settran(-list.origin);
    std::unique_ptr<TZKObject3D> group;
    for (const lgl_addr address : entities) {
        if (progress.Aborted()) break;
        if (!address) continue;
        auto ent = DbGetEntity(CurrentDrawing(), address);
        if (!ent) continue;
        auto solid = std::make_unique<TZKObject3D>();
        AddEntityToSolid(list, *ent, shift, *solid);
        // Both solids are handed over, and the union becomes the new group. In the first round
        // there is no group yet and a null pointer goes in.
        group = CombineSolids(BooleanOperation::Union, std::move(solid), std::move(group), progress);
    }
    return group;
}

}  // namespace zk
