// Lines, curves and polylines: walls where they have a height, and otherwise edges.
#include <algorithm>

#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/generators.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/outlines/round_outline.h"
#include "kernel/model/polylines/voids.h"

namespace zk {
namespace {

bool Differ(double baseZ, double topZ) { return std::abs(topZ - baseZ) > Fuzz; }

// The edges run along the base, up at `to`, back along the top and down at `from`. CurvePolyGen
// relies on this order when it hides one by index.
Face Wall(Point from, Point to, double baseZ, double topZ) {
    return {{AtZ(from, baseZ)}, {AtZ(to, baseZ)}, {AtZ(to, topZ)}, {AtZ(from, topZ)}};
}

void SendVisibleRuns(FaceWriter& writer, const TEntityRec& chain, int divisions, double z) {
    Outline outline = PolylineOutline(chain, divisions);
    if (chain.polyline.closed && !outline.empty()) outline.push_back(Outline::value_type(outline.front()));
    std::vector<Point> run;
    for (const auto& [point, edgeVisible] : outline) {
        run.push_back(AtZ(point, z));
        // A hidden edge ends the run at the vertex where it starts, and the next vertex opens a
        // new one. A closed A, B, C with B to C hidden gives A, B and then C, A. A run left with a
        // single point draws nothing.
        if (!edgeVisible) writer.SendEdges(std::exchange(run, {}));
    }
    writer.SendEdges(run);
}

}  // namespace

void LinePolyGen(const Generation& generation, const TEntityRec& ent) {
    const auto [from, to] = ent.line;
    // The ends of a line carry its height: `from.z` is the base of the wall and `to.z` its top.
    if (Differ(from.z, to.z)) return FaceWriter(generation, ent).Send(Wall(from, to, from.z, to.z));

    std::vector path{from, AtZ(to, from.z)};
    if (!generation.pipe.convert3D) path.push_back(from);  // for consumers that take nothing below three vertices
    FaceWriter(generation, ent, {}, SourceSlot::Edges).SendEdges(path);
}

void Line3DPolyGen(const Generation& generation, const TEntityRec& ent) {
    FaceWriter(generation, ent, {}, SourceSlot::Edges).SendEdges({{ent.line.from, ent.line.to}});
}

void CurvePolyGen(const Generation& generation, const TEntityRec& ent) {
    const CurvePart& curve = ent.curve;
    const std::vector<Point> path = CurvePath(generation.pipe, ent);
    if (!Differ(curve.baseZ, curve.heightZ)) return FaceWriter(generation, ent, {}, SourceSlot::Edges).SendEdges(path);

    FaceWriter writer(generation, ent);
    for (std::size_t i = 1; i < path.size(); ++i) {
        Face wall = Wall(path[i - 1], path[i], curve.baseZ, curve.heightZ);
        // Each wall leaves the rising edge at its far end to the next wall, which draws it as its
        // own fourth edge. Only the last wall has no successor and shows it.
        wall[1].edgeVisible = i + 1 == path.size();
        // The normal is taken before a reversed entity's wall is turned round, and the turn leaves
        // it as it is.
        writer.SendAsWound(WithOwnNormal(wall), {.sideFace = true, .hasNormals = true});
    }
}

void ContourPolyGen(const Generation& generation, const TEntityRec& ent) {
    ContourPart contour = ent.contour;
    if (contour.ends < ContourEnds::Natural || contour.ends > ContourEnds::Tangent) return;
    // A span of n chords has n + 1 points, which must fit one record.
    contour.divisions = std::clamp(+contour.divisions, 1, MaxPolygonVertices - 1);

    const std::vector<Point> path = ContourPath(contour);
    const std::size_t chords = contour.divisions;
    // Spans share their end points: with 8 divisions, 17 points give 0 to 8 and 8 to 16.
    for (std::size_t from = 0; from + chords < path.size(); from += chords) {
        FaceWriter(generation, ent, ent.matrix, SourceSlot::Edges).SendEdges(std::span(path).subspan(from, chords + 1));
    }
}

void PolylinePolyGen(const Generation& generation, const TEntityRec& ent) {
    const PolylinePart& polyline = ent.polyline;
    if (Differ(polyline.baseZ, polyline.heightZ) || (polyline.closed && polyline.surface)) {
        TEntityRec capped = ent;
        // Without this, a closed polyline with a height that is no surface would come out as walls
        // only. The change stays in the copy, and the writer still names `ent` as the source.
        capped.polyline.surface = true;
        FaceWriter writer(generation, ent);
        TessellatePolyEntity(generation.pipe, capped, [&](const TEntityRec& face) { writer.SendRecord(face); });
        return;
    }
    // The outlines below are in the polyline's own coordinates and need its matrix, whereas the
    // tessellated faces above come already placed.
    FaceWriter writer(generation, ent, ent.matrix, SourceSlot::Edges);
    const int divisions = ArcChordCount(generation.pipe);
    SendVisibleRuns(writer, ent, divisions, polyline.baseZ);
    for (const TEntityRec& hole : Voids(ent)) SendVisibleRuns(writer, hole, divisions, polyline.baseZ);
}

}  // namespace zk
