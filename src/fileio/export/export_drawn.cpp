// What the drawing pipe makes of an entity that goes out as lines, or as a mesh of faces.
#include <algorithm>

#include "base/scoped.h"
#include "display/dispatch/draw_ent.h"
#include "fileio/export/entity_export_state.h"
#include "fileio/export/mesh_vertices.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/polygon_walk.h"

namespace zk {

// The matrix comes first and the division into the file's unit after it, since the points and the
// matrix are in drawing units.
void EntityExport::State::LineSink::AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform,
                                               const PenStyle& pen, DrawMode, Drawing&) {
    const Point a = state_.Out(xform_pnt(from, xform));
    const Point b = state_.Out(xform_pnt(to, xform));
    DxfCommon common = common_;
    if (penColours_) common.colour = state_.MapColour(pen.colour);
    if (collecting_) {
        // Two segments that meet share a vertex: (0,0)-(1,0) and (1,0)-(1,1) give three. After a
        // gap both ends are added, so the path bridges it with a straight edge.
        if (path_.vertices.empty() || path_.vertices.back().at != a) path_.vertices.push_back({.at = a});
        path_.vertices.push_back({.at = b});
        return;
    }
    state_.run.dxf.Add(common, DxfLine{a, b});
}

void EntityExport::State::LineSink::AddMark(DrawPipe&, Point at, MarkStyle, const Matrix& xform, const PenStyle&,
                                            DrawMode) {
    state_.run.dxf.Add(common_, DxfPoint{state_.Out(xform_pnt(at, xform))});
}

void EntityExport::State::LineSink::FlushPath() {
    // A path that got a segment has at least two vertices, so this skips only an empty one, as
    // after drawing without CollectPath.
    if (path_.vertices.size() >= 2) state_.run.dxf.Add(common_, path_);
    path_.vertices.clear();
}

void EntityExport::State::DrawAsLines(const TEntityRec& ent, const Matrix& matrix, bool asPath) {
    LineSink sink(*this, Common(ent), false);
    if (asPath) sink.CollectPath();
    const Override layer(currentLayer, ent.layer);
    draw_ent({pipe, DrawMode::Unlisted, matrix, sink}, ent);
    // Needed for a path, which reaches the file only here.
    sink.FlushPath();
}

// Receives the polygons that an entity breaks into. With explode3D each goes out at once as a
// face; otherwise they gather in one mesh until Flush.
class EntityExport::State::MeshCollector final : public PolygonConsumer {
public:
    MeshCollector(State& state, const DxfCommon& common) : state_(state), common_(common) {}

    void AddPolygon(DrawPipe& pipe, const GeneratedPolygon& generated) override {
        const TEntityRec& polygon = generated.polygon;
        std::vector<Point> corners;
        for (Point p : polygon.polygon.Vertices()) corners.push_back(xform_pnt(p, generated.matrix));
        if (corners.size() < 3) return;
        // A face has room for four corners, so a larger polygon is cut into triangles. The corners
        // are stored already transformed, and the triangles are not put through the matrix again.
        if (corners.size() > 4 || !polygon.polygon.voids.empty()) {
            TEntityRec placed = polygon;
            placed.polygon.voids = {};
            for (std::size_t i = 0; i < corners.size(); ++i) placed.polygon.vertices[i] = corners[i];
            TessellatePolyEntity(pipe, placed, [&](const TEntityRec& triangle) {
                const auto vertices = triangle.polygon.Vertices();
                AddFace({vertices.begin(), vertices.end()}, VisibleEdges(triangle.polygon));
            });
            return;
        }
        AddFace(corners, VisibleEdges(polygon.polygon));
    }

    void Flush() {
        if (mesh_.Points().size() >= 3 && !faces_.empty()) {
            DxfPolyfaceMesh mesh;
            // Vertices stay in drawing units until now because the merge distance is given in
            // them.
            for (Point p : mesh_.Points()) mesh.vertices.push_back(state_.Out(p));
            mesh.faces = std::move(faces_);
            state_.run.dxf.Add(common_, std::move(mesh));
        }
        // The faces number the vertices of their own mesh, so both must be emptied together.
        mesh_ = MeshVertices(MeshMergeDistance);
        faces_.clear();
    }

private:
    // As the face has them, whatever the pipe draws: the edges between the pieces of a face cut up, and those that
    // the user hid, are hidden in the file, as a face that goes out on its own hides them.
    static std::array<bool, 4> VisibleEdges(const PolygonPart& polygon) {
        std::array<bool, 4> visible{};
        for (std::size_t i = 0; i < visible.size() && i < polygon.Vertices().size(); ++i)
            visible[i] = polygon.edgeVisible[i];
        return visible;
    }

    // Takes three or four corners; AddPolygon cuts up anything larger first.
    void AddFace(const std::vector<Point>& corners, const std::array<bool, 4>& visible) {
        if (state_.run.options.explode3D) {
            DxfFace face;
            for (std::size_t i = 0; i < 4; ++i) face.corners[i] = state_.Out(corners[std::min(i, corners.size() - 1)]);
            for (std::size_t i = 0; i < corners.size() && i < 4; ++i)
                if (!visible[i]) face.invisibleEdges |= 1 << i;
            // A triangle's third corner comes twice: its last edge is the fourth.
            if (corners.size() == 3 && !visible[2]) face.invisibleEdges |= 1 << 3;
            state_.run.dxf.Add(common_, face);
            return;
        }
        // Makes room for four new vertices before any is added, so no face is split between
        // meshes: 31996 vertices still take a face, 31997 start a new mesh.
        if (mesh_.Points().size() + 4 > MaxMeshVertices) Flush();
        std::array<int, 4> face{};
        for (std::size_t i = 0; i < corners.size() && i < 4; ++i) {
            // Numbers start at 1 because the sign marks a hidden edge and 0 an absent corner.
            // Vertices 4, 5 and 6 with the second edge hidden give 5, -6, 7, 0.
            const int number = mesh_.Add(corners[i]) + 1;
            face[i] = visible[i] ? number : -number;
        }
        faces_.push_back(face);
    }

    State& state_;
    DxfCommon common_;
    MeshVertices mesh_{MeshMergeDistance};
    std::vector<std::array<int, 4>> faces_;
};

void EntityExport::State::EmitAsMesh(const TEntityRec& ent, const Matrix& matrix) {
    MeshCollector collector(*this, Common(ent));
    const Override layer(currentLayer, ent.layer);
    poly3_ent(pipe, ent, matrix, collector);
    // Writes what is left since the last full mesh; with explode3D nothing is.
    collector.Flush();
}

}  // namespace zk
