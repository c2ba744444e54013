#include "display/fills/outline_paths.h"

#include <algorithm>

#include "display/dispatch/drawer.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/polylines/vertices.h"

namespace zk {
namespace {

// Room for the chords of a curve as the screen shows most, so that its path does not grow point by point.
constexpr std::size_t DrawnRoom = 64;

// For a drawer whose segments follow on from each other.
class PathSink final : public PipeSink {
public:
    void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                    Drawing&) override {
        if (path.empty()) path.push_back(xform_pnt(from, xform));
        path.push_back(xform_pnt(to, xform));
    }

    std::vector<Point> path;
};

}  // namespace

OutlinePaths::OutlinePaths(const DrawPipe& pipe, const Matrix& matrix) : pipe_(pipe) {
    pipe_.lineTypesOn = pipe_.endExtendOn = pipe_.pollBreak = false;
    pipe_.drawGeometry = true;

    // The drawers see no matrix here, so the pipe stands in for what they would make of it.
    const double scale = mat_scalefactor(matrix, Measured::InPlan);
    if (scale > Fuzz) pipe_.view.pixelSize /= scale;
    if (mat_tilted(matrix)) pipe_.planShortcuts = pipe_.view.clip.on = false;
}

std::vector<Point> OutlinePaths::Of(TEntityRec ent) {
    if (IsPolygonKind(ent.kind)) return {ent.polygon.Vertices().begin(), ent.polygon.Vertices().end()};
    if (IsCurveKind(ent.kind)) return CurvePath(pipe_, ent);
    if (ent.kind == EntityKind::Polyline) return OfPolyline(ent);

    if (IsArcKind(ent.kind)) {
        ent.arc.heightZ = ent.arc.baseZ;
    } else if (ent.kind == EntityKind::Ellipse) {
        ent.ellipse.heightZ = ent.ellipse.baseZ;
    } else {
        return {};
    }
    return Drawn(ent);
}

std::vector<Point> OutlinePaths::Drawn(const TEntityRec& ent) {
    PathSink sink;
    sink.path.reserve(DrawnRoom);
    const Matrix identity;
    DrawerOf(ent.kind)({pipe_, DrawMode::Unlisted, identity, sink}, ent);
    return std::move(sink.path);
}

std::vector<Point> OutlinePaths::OfPolyline(const TEntityRec& polyline) {
    std::vector<Point> path;
    const double z = polyline.polyline.baseZ;
    for (const TPolyvertRec& vertex : Vertices(polyline)) {
        path.push_back(AtZ(vertex.point, z));
        if (vertex.last && !polyline.polyline.closed) break;

        std::vector<Point> arc = IsArcSegment(vertex) ? Of(SegmentEntity(polyline, vertex)) : std::vector<Point>{};
        if (vertex.bulge < 0) std::ranges::reverse(arc);
        if (arc.size() > 2) path.insert(path.end(), arc.begin() + 1, arc.end() - 1);
        if (vertex.last) path.push_back(AtZ(vertex.nextPoint, z));
    }
    return path;
}

}  // namespace zk
