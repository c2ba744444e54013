/*
 * Cuts rings and segments to what a view can show, projects what is left, and joins generated
 * polygons into faces with holes. FaceGathering places each polygon by its matrix and keeps voids
 * back until their face arrives. ViewProjection cuts first and projects after, because the near
 * plane and the cube are given in the coordinates before the projection. A result of nullopt means
 * that nothing remains to be drawn, or, from Take, that no face is finished yet.
 */
#include "display/hidden/view_projection.h"

#include "display/hidden/hide_faces.h"
#include "geometry/plan/clip.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/view.h"

namespace zk {
namespace {

// Room above and below the drawing when the clip cube takes its heights from it.
constexpr double ZFromDrawingMargin = 384;

}  // namespace

std::optional<Box> ViewProjection::CubeOf(Drawing& drawing, const View& view, bool zFromDrawing) {
    if (view.IsPerspective() || !view.clip.on) return std::nullopt;
    Box box = view.clip.Opened().box;
    if (zFromDrawing) {
        const Box extents = extents_dwg(drawing, Recompute::Yes);
        // Extents from z 0 to 100 give a cube from -384 to 484. An empty drawing keeps the heights
        // of the view's own clip box.
        if (!extents.IsEmpty()) {
            box.min.z = extents.min.z - ZFromDrawingMargin;
            box.max.z = extents.max.z + ZFromDrawingMargin;
        }
    }
    return box;
}

std::optional<Outline> ViewProjection::Cut(Outline ring) const {
    if (view_.IsPerspective()) return ClipRingToNearPlane(ring, view_.perspNear);
    if (!cube_) return ring;
    // The bounds of the ring settle the simple cases: clear of the cube it is dropped, wholly
    // inside it is returned as it came, and only otherwise is it clipped.
    Box box;
    for (const OutlineVertex& vertex : ring) box.Grow(vertex.point);
    if (!box.Overlaps(*cube_)) return std::nullopt;
    if (cube_->Contains(box)) return ring;
    return ClipRingToBox(ring, *cube_);
}

std::optional<Outline> ViewProjection::Face(Outline ring) const {
    auto cut = Cut(std::move(ring));
    if (!cut) return std::nullopt;
    for (OutlineVertex& vertex : *cut) vertex.point = Project(vertex.point);
    return cut;
}

std::optional<Segment> ViewProjection::Line(Segment segment) const {
    if (view_.IsPerspective()) {
        // A positive value lies before the near plane. The value reaches 0 at the share a / (a -
        // b) of the way: with a = 2 and b = -6 that is 0.25, a quarter of the way along.
        const double a = segment.from.z + view_.perspNear;
        const double b = segment.to.z + view_.perspNear;
        if (a > 0 && b > 0) return std::nullopt;
        const Point from = segment.from;
        const Point along = segment.to - segment.from;
        // At most one end is moved, since two positive values have already returned. The values
        // then differ in sign or one is 0, so the divisor is not 0.
        if (a > 0) segment.from = from + along * (a / (a - b));
        if (b > 0) segment.to = from + along * (a / (a - b));
    } else if (cube_) {
        const auto inside = clip(segment, *cube_, ClipIn::Space);
        if (!inside) return std::nullopt;
        segment = *inside;
    }
    return Segment{Project(segment.from), Project(segment.to)};
}

Point ViewProjection::Project(Point p) const {
    if (view_.IsPerspective()) {
        const auto [point, weight] = xform_hom({p}, view_.matrices.clip);
        // The weight must not be 0 here; Face and Line cut at the near plane before they call.
        return {point.x / weight, point.y / weight, 1 / weight};
    }
    return view_.IsPlan() ? p : xform_pnt(p, view_.matrices.clip);
}

void PlaceOwnVoids(const GeneratedPolygon& generated, Outline& ring, std::vector<Outline>& holes) {
    if (generated.polygon.polygon.voids.empty()) return;
    const TPolyInfoData contours = CollectPolygonContours(generated.polygon);
    const auto all = contours.Contours();
    for (std::size_t c = 0; c < all.size(); ++c) {
        Outline placed = all[c];
        for (OutlineVertex& vertex : placed) vertex.point = xform_pnt(vertex.point, generated.matrix);
        (c == 0 ? ring : holes.emplace_back()) = std::move(placed);
    }
}

std::optional<PlacedFace> FaceGathering::Take(const GeneratedPolygon& generated) {
    const TEntityRec& polygon = generated.polygon;
    Outline ring;
    for (std::size_t i = 0; i < std::size_t(polygon.polygon.count); ++i) {
        // The facets of a curved surface show no edges between each other.
        const bool edge = polygon.polygon.edgeVisible[i] && !generated.sideFace;
        ring.push_back({xform_pnt(polygon.polygon.vertices[i], generated.matrix), edge});
    }
    // Edges drawn alone leave the waiting voids untouched: void, void, edges, face still gives one
    // face with two holes.
    switch (polygon.faceRole) {
    case FaceRole::Edges: return std::nullopt;
    case FaceRole::VoidOfNextFace: voids_.push_back(std::move(ring)); return std::nullopt;
    case FaceRole::Face: break;
    }
    // The exchange empties voids_, so that the next face does not inherit these holes.
    PlacedFace face{std::move(ring), std::exchange(voids_, {})};
    PlaceOwnVoids(generated, face.ring, face.holes);
    return face;
}

}  // namespace zk
