/*
 * Turns drawing entities into the triangles, edges and bounding box that the viewer renders.
 * CollectFaces() sends each entity through poly3_ent(), which passes its polygons to a
 * FaceCollector; this works out each face's plane and colour and cuts the face into triangles.
 * Keep() is the one place where a triangle enters the model and the box grows. The ground plane
 * comes last, because its place and size depend on the finished box.
 */
#include "view3d/viewer/face_model.h"

#include <cmath>

#include "display/hidden/hide_faces.h"
#include "display/hidden/view_projection.h"
#include "display/shading/lighting.h"
#include "geometry/regions/tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/layers/rendered_material.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// A face is cut into triangles in the plane of its two largest axes, and each corner takes the third coordinate from
// the face's plane again.
class Flattening {
public:
    explicit Flattening(const HidePlane& plane) : plane_(plane) {
        const double x = std::abs(plane.a), y = std::abs(plane.b), z = std::abs(plane.c);
        // Drops the axis along which the normal is longest, so the flattened face keeps the most
        // area and Raised() divides by the largest coefficient. A normal of (1, 2, 2) drops y, as
        // ties go to the earlier axis.
        dropped_ = x >= y && x >= z ? 0 : y >= z ? 1 : 2;
    }

    Point Flat(Point p) const {
        switch (dropped_) {
        case 0: return {p.y, p.z, 0};
        // z comes before x here: the cyclic order gives the three cases the same turning sense
        // about the dropped axis.
        case 1: return {p.z, p.x, 0};
        default: return {p.x, p.y, 0};
        }
    }

    Outline Flat(const Outline& ring) const {
        Outline flat = ring;
        for (OutlineVertex& vertex : flat) vertex.point = Flat(vertex.point);
        return flat;
    }

    // Solves a*x + b*y + c*z + d = 0 for the dropped coordinate. With the plane y + 2z - 10 = 0,
    // the flat point (3, 4) gets z = (10 - 4) / 2 = 3. The normal must not be zero, which Add()
    // checks before it builds a Flattening.
    Point Raised(Point flat) const {
        switch (dropped_) {
        case 0: return {(-plane_.d - plane_.b * flat.x - plane_.c * flat.y) / plane_.a, flat.x, flat.y};
        case 1: return {flat.y, (-plane_.d - plane_.c * flat.x - plane_.a * flat.y) / plane_.b, flat.x};
        default: return {flat.x, flat.y, (-plane_.d - plane_.a * flat.x - plane_.b * flat.y) / plane_.c};
        }
    }

private:
    HidePlane plane_;
    int dropped_ = 2;
};

constexpr Rgb GroundColour{150, 160, 140};

class FaceCollector final : public PolygonConsumer {
public:
    FaceCollector(Drawing& drawing, FaceModel& model, bool materials)
        : materials_(drawing), byMaterial_(materials), model_(model) {}

    void AddPolygon(DrawPipe&, const GeneratedPolygon& generated) override {
        const TEntityRec& polygon = generated.polygon;
        const std::optional<PlacedFace> face = faces_.Take(generated);
        // Take() may have no face to give for a polygon, and then nothing is added.
        if (!face) return;
        const TEntityStyleRec style = GetEntityStyle(polygon);
        Add(generated, face->ring, face->holes,
            byMaterial_ ? materials_.Of(style, generated.layer).colour : DefaultColourMaterial(style.colour).colour);
    }

    void Keep(Point a, Point b, Point c, Point normal, Rgb colour, Point litAt) {
        for (const Point p : {a, b, c}) {
            // One corner that is infinite or not a number would spoil the box, and with it the
            // fitting of the camera, so the whole triangle is left out.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
        }
        // The first triangle makes the box by itself, so that the default box does not count;
        // later ones widen it. This has to run before push_back(), while Empty() still tells about
        // the earlier triangles.
        model_.box = model_.Empty() ? Box::Around({a, b, c}) : Box::Around({model_.box.min, model_.box.max, a, b, c});
        model_.triangles.push_back({a, b, c, normal, colour, litAt});
    }

private:
    void Add(const GeneratedPolygon& generated, const Outline& ring, const std::vector<Outline>& holes, Rgb colour) {
        if (ring.size() < 3) return;
        const HidePlane plane = NewellPlane(ring);
        const Point normal{plane.a, plane.b, plane.c};
        const double length = vec_len(normal);
        // Written as a negation so that a length that is not a number fails too. Rings whose
        // corners lie on one line have no normal and end here.
        if (!(length > 0) || !std::isfinite(length)) return;
        const Point unit = normal * (1 / length);
        Point middle;
        for (const OutlineVertex& vertex : ring) middle += vertex.point;
        // The average of the ring's corners stands for the whole face when its lit place is looked
        // up, so all its triangles share one value.
        const Point litAt = places_.Of(generated, middle * (1.0 / double(ring.size())), unit);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // The remainder closes the ring: in a face of four corners, the edge from corner 3
            // ends at corner 0.
            if (ring[i].edgeVisible) model_.edges.push_back({ring[i].point, ring[(i + 1) % ring.size()].point});
        }
        const Flattening flattening(plane);
        if (holes.empty() && FaceShape(flattening.Flat(ring), 1e-9).convex) {
            // A convex face without holes is cut as a fan from corner 0: four corners give (0, 1,
            // 2) and (0, 2, 3). The original points are used, so nothing has to be raised again.
            for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
                Keep(ring[0].point, ring[i].point, ring[i + 1].point, unit, colour, litAt);
            }
            return;
        }
        TPolyInfoData contours;
        // The outer ring goes in first and each hole follows as a contour of its own, so the
        // tessellation can leave the holes open.
        for (const Outline* contour : Contours(ring, holes)) {
            for (const OutlineVertex& vertex : *contour) contours.AddVertex(flattening.Flat(vertex.point));
            contours.EndContour();
        }
        for (const Triangle& triangle : contours.Tessellate()) {
            Keep(flattening.Raised(triangle[0].point), flattening.Raised(triangle[1].point),
                 flattening.Raised(triangle[2].point), unit, colour, litAt);
        }
    }

    // The pointers lead to the caller's ring and holes, which must outlive the result.
    static std::vector<const Outline*> Contours(const Outline& ring, const std::vector<Outline>& holes) {
        std::vector<const Outline*> contours{&ring};
        for (const Outline& hole : holes) contours.push_back(&hole);
        return contours;
    }

    MaterialResolver materials_;
    bool byMaterial_;
    FaceModel& model_;
    FaceGathering faces_;
    LitPlaces places_;
};

}  // namespace

FaceModel CollectFaces(Drawing& drawing, std::span<const TEntityRec> entities, ModelOptions options) {
    FaceModel model;
    DrawPipe pipe = pipe_init(drawing);
    // No drawing output is wanted from this pipe; the polygons go to the collector.
    pipe.output = nullptr;
    FaceCollector collector(drawing, model, options.materials);
    for (const TEntityRec& ent : entities) poly3_ent(pipe, ent, Matrix{}, collector);
    // A model without faces gets no ground, so it stays empty and callers can still tell that
    // there is nothing to show.
    if (options.groundPlane && !model.Empty()) {
        const ViewerVars& viewer = drawing.Vars().viewer;
        // Copied before Keep() is called below, which widens the box with the ground itself.
        const double z = viewer.groundPlaneAtBase ? model.box.min.z : viewer.groundPlaneHeight;
        const Point centre = (model.box.min + model.box.max) * 0.5;
        // A square, so that a long, thin model does not stand on a strip.
        const Point size = model.box.max - model.box.min;
        // Half the side of the square: a model 10 by 2 with an enlargement of 3 gives 10 * 0.5 * 3
        // = 15, so a ground of 30 by 30.
        const double side = std::max(size.x, size.y) * 0.5 * viewer.groundPlaneEnlargement;
        const Point half{side, side, 0};
        const Point corners[] = {{centre.x - half.x, centre.y - half.y, z},
                                 {centre.x + half.x, centre.y - half.y, z},
                                 {centre.x + half.x, centre.y + half.y, z},
                                 {centre.x - half.x, centre.y + half.y, z}};
        const Point middle{centre.x, centre.y, z};
        // The corners run counterclockwise seen from above, in keeping with the upward normal.
        // Going through Keep() puts the ground in the box, so a fitted view takes it in.
        collector.Keep(corners[0], corners[1], corners[2], {0, 0, 1}, GroundColour, middle);
        collector.Keep(corners[0], corners[2], corners[3], {0, 0, 1}, GroundColour, middle);
    }
    return model;
}

ModelOptions ViewerModelOptions(Drawing& drawing) { return {.groundPlane = drawing.Vars().viewer.groundPlane}; }

// The scan picks entities on layers that are on, and EntLayerShown() then leaves out those whose
// layer is not shown in 3D.
std::vector<TEntityRec> DrawingEntities(Drawing& drawing) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::LayersOn);
    std::vector<TEntityRec> entities;
    for (const TEntityRec& ent : Entities(std::move(mode))) {
        if (EntLayerShown(drawing, ent, Seen::In3d)) entities.push_back(ent);
    }
    return entities;
}

}  // namespace zk
