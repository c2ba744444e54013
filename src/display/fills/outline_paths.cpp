#include "display/fills/outline_paths.h"

#include <algorithm>
#include <optional>

#include "display/dispatch/drawer.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/polylines/vertices.h"

namespace zk {
namespace {

// Room for the chords of a curve as the screen shows most, so that its path does not grow point by point.
constexpr std::size_t DrawnRoom = 64;

// For a drawer whose segments follow on from each other: each is handed on from where the last one ended.
class PathSink final : public PipeSink {
public:
    explicit PathSink(SegmentSink emit) : emit_(emit) {}

    void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                    Drawing&) override {
        if (!last_) last_ = xform_pnt(from, xform);
        const Point next = xform_pnt(to, xform);
        emit_(*last_, next);
        last_ = next;
    }

private:
    SegmentSink emit_;
    std::optional<Point> last_;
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
    if (!LaidAtBase(ent)) return {};

    std::vector<Point> path;
    path.reserve(DrawnRoom);
    Drawn(ent, [&](Point from, Point to) {
        if (path.empty()) path.push_back(from);
        path.push_back(to);
    });
    return path;
}

void OutlinePaths::Trace(TEntityRec ent, SegmentSink emit) {
    // Most hatched entities are circles, whose chords need no path to be held in.
    if (LaidAtBase(ent)) return Drawn(ent, emit);
    const std::vector<Point> path = Of(ent);
    for (std::size_t i = 1; i < path.size(); ++i) emit(path[i - 1], path[i]);
}

bool OutlinePaths::LaidAtBase(TEntityRec& ent) {
    if (IsArcKind(ent.kind)) {
        ent.arc.heightZ = ent.arc.baseZ;
        return true;
    }
    if (ent.kind != EntityKind::Ellipse) return false;
    ent.ellipse.heightZ = ent.ellipse.baseZ;
    return true;
}

void OutlinePaths::Drawn(const TEntityRec& ent, SegmentSink emit) {
    PathSink sink(emit);
    const Matrix identity;
    DrawerOf(ent.kind)({pipe_, DrawMode::Unlisted, identity, sink}, ent);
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
