#include "display/drawers/curve_drawers.h"

#include "base/scoped.h"
#include "display/drawers/simple_drawers.h"
#include "geometry/curves/curves.h"
#include "kernel/outlines/edges.h"
#include "kernel/outlines/round_outline.h"
#include "kernel/records/entity.h"

namespace zk {
namespace {

void DrawPath(const Stylus& stylus, std::span<const Point> path) {
    for (std::size_t i = 1; i < path.size(); ++i) stylus.Line(path[i - 1], path[i]);
}

void MarkAll(const Stylus& stylus, std::span<const Point> points) {
    for (const Point point : points) stylus.Mark(point);
}

// Each row, and the lines that join it to the row before.
void DrawGrid(const Stylus& stylus, const PointGrid& rows) {
    for (std::size_t row = 0; row < rows.size() && stylus.pipe.KeepGoing(); ++row) {
        DrawPath(stylus, rows[row]);
        for (std::size_t i = 0; row > 0 && i < rows[row].size(); ++i) stylus.Line(rows[row - 1][i], rows[row][i]);
    }
}

}  // namespace

void DrawCurveEnt(const DrawContext& context, const TEntityRec& ent) {
    DrawPipe& pipe = context.pipe;
    const Stylus stylus(context, ent);
    const Override noOvershoot(pipe.fixedExtendOn, false);
    if (pipe.showDefPoints) {
        for (const Point control : ent.curve.Points()) stylus.Mark(AtZ(control, ent.curve.baseZ), MarkStyle::Diamond);
    }
    if (!pipe.drawGeometry) return;
    if (!ShowsHeights(context)) return DrawPath(stylus, CurvePath(pipe, ent));
    ForEachEdge(pipe, ent, [&](const Segment& edge) { stylus.Line(edge.from, edge.to); });
}

void contour_segs(const DrawContext& context, const TEntityRec& ent) {
    const ContourPart& contour = ent.contour;
    const Matrix matrix = ent.matrix * context.matrix;
    const Stylus stylus(context.Under(matrix), ent);
    const Override transformed(context.pipe.xformDepth, context.pipe.xformDepth + 1);
    if (context.pipe.showDefPoints) {
        const std::array tangents{contour.startTangent, contour.endTangent};
        MarkAll(stylus, contour.ends == ContourEnds::Tangent ? tangents : contour.Points());
    }
    if (context.pipe.drawGeometry && context.pipe.KeepGoing()) DrawPath(stylus, ContourPath(contour));
}

void DrawRevolvedEnt(const DrawContext& context, const TEntityRec& ent) {
    DrawPipe& pipe = context.pipe;
    const RoundOutline outline = RoundOutlineOf(pipe, ent);
    const Matrix matrix = outline.placement * context.matrix;
    const Stylus stylus(context.Under(matrix), ent);
    const Override transformed(pipe.xformDepth, pipe.xformDepth + 1);
    const Override noOvershoot(pipe.fixedExtendOn, false);
    MarkAll(stylus, outline.marks);
    ForEachRingEdge(outline, [&](const Segment& edge) {
        if (pipe.KeepGoing()) stylus.Line(edge.from, edge.to);
    });
}

void DrawMeshSurfEnt(const DrawContext& context, const TEntityRec& ent) {
    DrawPipe& pipe = context.pipe;
    const MeshSurfacePart& mesh = ent.mesh;
    const Stylus stylus(context, ent);
    const Override noOvershoot(pipe.fixedExtendOn, false);
    if (pipe.showControlPoints) MarkAll(stylus, mesh.points);
    if (pipe.showControlNet) DrawGrid(stylus, PatchNet(mesh.points));
    if (pipe.drawGeometry && pipe.showMeshSurface) {
        DrawGrid(stylus, PatchPoints(mesh.points, mesh.uDivisions, mesh.vDivisions));
    }
}

}  // namespace zk
