/*
 * Turns entities into lit, depth-tested pixels. The polygons of each entity go to a Shader, which
 * gathers them into faces with holes, lights each face from its uncut outline, cuts and projects
 * it, and fills triangles into the caller's ZBuffer. ShadeView does this for a whole selection and
 * lays the backdrop last, while ShadeEntity adds one entity to whatever the buffer already holds.
 * The Shader keeps references to the view and the buffer, so both must outlive it.
 */
#include "display/shading/shade_view.h"

#include <cmath>
#include <map>

#include "display/hidden/hide_faces.h"
#include "display/hidden/view_projection.h"
#include "display/screen.h"
#include "display/shading/backdrop.h"
#include "display/shading/lighting.h"
#include "geometry/regions/tessellation.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/model/layers/rendered_material.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/records/drawing.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

Point Newell(std::span<const OutlineVertex> ring) {
    const HidePlane plane = NewellPlane(ring);
    return {plane.a, plane.b, plane.c};
}

// The mean of the corners, not the centroid of the area: (0,0), (4,0), (4,2), (0,2) give (2,1),
// and an extra corner at (2,0) pulls that to (2,0.8). An empty ring gives the default point
// instead of dividing by zero.
Point Centre(std::span<const OutlineVertex> ring) {
    Point sum;
    for (const OutlineVertex& vertex : ring) sum += vertex.point;
    return ring.empty() ? sum : sum * (1.0 / double(ring.size()));
}

// The matrix that the faces come through: that of the view's entities, or none in a plan.
Matrix FaceMatrix(const View& view) { return view.IsPlan() ? Matrix{} : view.matrices.entity; }

class Shader final : public PolygonConsumer {
public:
    // A matrix without an inverse leaves toDrawing_ as the identity. In a plan the identity stands
    // in for the view's matrices, since the faces are then already in the drawing's coordinates.
    Shader(Drawing& drawing, const View& view, ZBuffer& buffer)
        : view_(view),
          projection_(view, ViewProjection::CubeOf(drawing, view, false)),
          buffer_(buffer),
          materials_(drawing),
          toDrawing_(matinvert(FaceMatrix(view)).value_or(Matrix{})),
          lighting_(LightingOf(drawing, view.IsPlan() ? Matrix{} : view.matrices.full)),
          eye_(xform_pnt({}, view.matrices.inverse)),
          towardsEye_(TransformVector({0, 0, 1}, view.IsPlan() ? Matrix{} : view.matrices.inverse)),
          edges_(GetShadingOptions(drawing).edges),
          edgeColour_(ContrastRGB(ScreenBackground())) {}

    void AddPolygon(DrawPipe&, const GeneratedPolygon& generated) override {
        const std::optional<PlacedFace> face = faces_.Take(generated);
        if (!face) return;
        Shade(face->ring, face->holes, LitPlace(generated, face->ring),
              materials_.Of(GetEntityStyle(generated.polygon), generated.layer).colour);
    }

private:
    void Shade(const Outline& ring, const std::vector<Outline>& holes, Point litAt, Rgb colour) {
        // Cutting comes before projecting, because in a perspective a corner level with the eye or
        // behind it has no usable projection. A face with nothing left is dropped before any
        // lighting is worked out.
        const auto cut = projection_.Cut(ring);
        if (!cut) return;
        Outline seen = *cut;
        for (OutlineVertex& vertex : seen) vertex.point = projection_.Project(vertex.point);
        const Rgb lit = Lit(ring, litAt, colour);
        for (OutlineVertex& vertex : seen) vertex.point = OnScreen(vertex.point);
        std::vector<Outline> seenHoles;
        for (const Outline& hole : holes) {
            // A hole with no part in view is left out, and the face is filled there as if it had
            // none.
            if (auto inView = projection_.Face(hole)) {
                for (OutlineVertex& vertex : *inView) vertex.point = OnScreen(vertex.point);
                seenHoles.push_back(std::move(*inView));
            }
        }
        Fill(seen, std::move(seenHoles), lit);
        if (edges_) DrawEdges(seen);
    }

    void Fill(Outline seen, std::vector<Outline> seenHoles, Rgb lit) {
        // A convex face without holes is a fan around corner 0: five corners give (0,1,2), (0,2,3)
        // and (0,3,4), and fewer than three give nothing. For other shapes a fan could cover
        // ground outside the face or inside a hole, so they are tessellated.
        if (seenHoles.empty() && FaceShape(seen, 1e-9).convex) {
            for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
                buffer_.FillTriangle(seen[0].point, seen[i].point, seen[i + 1].point, lit);
            }
            return;
        }
        TPolyInfoData contours;
        seenHoles.insert(seenHoles.begin(), std::move(seen));
        for (const Outline& contour : seenHoles) {
            for (const OutlineVertex& vertex : contour) contours.AddVertex(vertex.point);
            contours.EndContour();
        }
        for (const Triangle& triangle : contours.Tessellate()) {
            buffer_.FillTriangle(triangle[0].point, triangle[1].point, triangle[2].point, lit);
        }
    }

    // Over the face, and over any that it touches.
    void DrawEdges(const Outline& ring) {
        // The flag of corner i belongs to the edge that leaves it, and the remainder joins the
        // last corner to the first: of four corners, edge 3 runs from 3 to 0.
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (!ring[i].edgeVisible) continue;
            const Point a = ring[i].point, b = ring[(i + 1) % ring.size()].point;
            // Depth in a perspective is the reciprocal of the distance, so the slack has to shrink
            // with it: a depth of 0.02 allows 0.00002. Elsewhere depth is a length, and two
            // pixels' worth serves for every face.
            const double slack = view_.IsPerspective() ? std::abs(a.z) * 1e-3 : 2 * view_.pixelSize;
            buffer_.DrawEdge(a, b, edgeColour_, slack);
        }
    }

    // Only a lamp at a point lights a face by where it is.
    Point LitPlace(const GeneratedPolygon& generated, const Outline& ring) {
        const Point middle = Centre(ring);
        if (!lighting_.DependsOnPlace()) return middle;
        const Point normal = Newell(ring);
        const double length = vec_len(normal);
        // A degenerate ring has a normal of no length, which cannot be scaled to one, so its
        // middle is used as it is.
        return length > 0 ? places_.Of(generated, middle, normal * (1 / length)) : middle;
    }

    // In the drawing's coordinates, where the lamps stand, and for the whole face, so that the pieces that a cut makes
    // of it are shaded alike.
    Rgb Lit(const Outline& ring, Point litAt, Rgb colour) const {
        Outline inDrawing = ring;
        // The corners are moved back and the normal is taken from them afterwards, so it stays
        // square to the face even under a matrix that scales unevenly.
        for (OutlineVertex& vertex : inDrawing) vertex.point = xform_pnt(vertex.point, toDrawing_);
        const Point at = xform_pnt(litAt, toDrawing_);
        // In a perspective the direction to the eye differs from face to face; in the other
        // projections it is the same for all.
        return lighting_.Lit(colour, Newell(inDrawing), at, view_.IsPerspective() ? eye_ - at : towardsEye_);
    }

    // Only x and y become pixels; z stays as projected, for the depth test.
    Point OnScreen(Point p) const { return AtZ(view_.drw_to_scr(p), p.z); }

    const View& view_;
    ViewProjection projection_;
    ZBuffer& buffer_;
    MaterialResolver materials_;
    Matrix toDrawing_;
    Lighting lighting_;
    LitPlaces places_;
    Point eye_;         // in a perspective
    Point towardsEye_;  // in the other projections
    bool edges_;
    Rgb edgeColour_;
    FaceGathering faces_;
};

}  // namespace

ZBuffer ViewBuffer(const View& view) { return ZBuffer(view.viewport.width, view.viewport.height, ScreenBackground()); }

ShadeOutcome ShadeView(Drawing& drawing, const View& view, TModeRec mode, ZBuffer& buffer) {
    DrawPipe pipe = pipe_init(drawing);
    // With no output, what the pipe yields reaches the shader alone.
    pipe.output = nullptr;
    pipe.view = view;
    Shader shader(drawing, view, buffer);
    const Matrix matrix = FaceMatrix(view);
    const Seen seen = SeenThrough(view.projection);
    for (const TEntityRec& ent : Entities(std::move(mode))) {
        if (!EntLayerShown(drawing, ent, seen)) continue;
        poly3_ent(pipe, ent, matrix, shader, {.cullFaces = true});
        // Polled after each entity, so a break leaves the buffer with the faces shaded so far and
        // without a backdrop.
        if (BreakRequested() != Break::None) return ShadeOutcome::Interrupted;
    }
    // Underlay fills only pixels whose depth is still infinite, so it must follow the last face.
    if (const auto backdrop = BackdropPicture(drawing)) buffer.Underlay(*backdrop);
    return ShadeOutcome::Done;
}

// Makes no test of the entity's layer, polls for no break and lays no backdrop; those are left to
// the caller.
void ShadeEntity(Drawing& drawing, const View& view, const TEntityRec& ent, ZBuffer& buffer) {
    DrawPipe pipe = pipe_init(drawing);
    pipe.output = nullptr;
    pipe.view = view;
    Shader shader(drawing, view, buffer);
    poly3_ent(pipe, ent, FaceMatrix(view), shader, {.cullFaces = true});
}

}  // namespace zk
