/*
 * Draws polygons, slabs and blocks as single lines through a Stylus. For polygons and slabs,
 * ForEachOutline hands the owner and then its voids to a callback, with a stylus made from the
 * record of the outline in hand, and asks the pipe before each void whether to go on. The callback
 * ends in poly_segs, which adds the far face and the risers when it gets an extrusion.
 */
#include "display/drawers/polygon_drawers.h"

#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/records/entity.h"

namespace zk {
namespace {

// With an extrusion, each edge brings its copy on the far face and the riser at its start.
void poly_segs(const Stylus& stylus, const PolygonPart& polygon, std::optional<Point> extrusion = {}) {
    const std::span<const Point> vertices = polygon.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Skipping an edge also skips its copy on the far face and the riser at its start.
        if (!polygon.edgeVisible[i] && stylus.pipe.hideInvisibleEdges) continue;
        const auto [from, to] = EdgeOf(vertices, i);
        stylus.Line(from, to);
        if (!extrusion) continue;
        stylus.Line(from + *extrusion, to + *extrusion);
        stylus.Line(from, from + *extrusion);
    }
}

void slab_outline_segs(const Stylus& stylus, const PolygonPart& outline, Point extrusion) {
    const DrawPipe& pipe = stylus.pipe;
    // A matrix of an enclosing reference could tilt the slab and part its faces, so the single
    // outline is kept for the outermost level.
    const bool seenFlat = pipe.view.IsPlan() && pipe.nestDepth == 0 && samepnt2(extrusion, {}, Fuzz);
    poly_segs(stylus, outline, seenFlat ? std::nullopt : std::optional(extrusion));
    if (!pipe.showSlabPoints) return;
    for (const Point vertex : outline.Vertices()) stylus.Mark(vertex);
    stylus.Mark(outline.vertices[0] + extrusion);
}

void ForEachOutline(const DrawContext& context, const TEntityRec& owner, const auto& draw) {
    draw(Stylus(context, owner), owner.polygon);
    for (const TEntityRec& hole : Voids(owner)) {
        if (!context.pipe.KeepGoing()) return;
        draw(Stylus(context, hole), hole.polygon);
    }
}

}  // namespace

void poly_segs_voids(const DrawContext& context, const TEntityRec& ent) {
    ForEachOutline(context, ent, [](const Stylus& stylus, const PolygonPart& outline) { poly_segs(stylus, outline); });
}

void slab_segs(const DrawContext& context, const TEntityRec& ent) {
    ForEachOutline(context, ent, [&](const Stylus& stylus, const PolygonPart& outline) {
        // The voids take the owner's extrusion too. It runs from the owner's first vertex to its
        // reference point, so the owner must have a vertex.
        slab_outline_segs(stylus, outline, ent.polygon.reference - ent.polygon.vertices[0]);
    });
}

void box_segs(const DrawContext& context, const TEntityRec& ent) {
    const Stylus stylus(context, ent);
    ForEachStraightEdge(ent, [&](const ExtrudedEdge& edge) { stylus.Line(edge.base.from, edge.base.to); });
}

}  // namespace zk
