/*
 * Draws curves, contours, surfaces of revolution and mesh surfaces as straight lines through a
 * Stylus. A curve in plan on screen is cut as finely as its shape and the pixel size ask; the
 * others take their points or edges from the geometry and outline code as they come. Contours and
 * surfaces of revolution have a matrix of their own, so they are drawn under a combined one with
 * the transform depth raised by one. Marks are drawn before the lines.
 */
#include "display/drawers/curve_drawers.h"

#include <algorithm>
#include <cmath>

#include "base/scoped.h"
#include "display/drawers/simple_drawers.h"
#include "display/list/display_list.h"
#include "geometry/curves/curves.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/outlines/round_outline.h"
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
    // The rows must be equally long, since each point is joined to the one at the same index in
    // the row before. Three rows of four points give 9 lines along the rows and 8 across. A stop
    // takes effect between rows.
    for (std::size_t row = 0; row < rows.size() && stylus.pipe.KeepGoing(); ++row) {
        DrawPath(stylus, rows[row]);
        for (std::size_t i = 0; row > 0 && i < rows[row].size(); ++i) stylus.Line(rows[row - 1][i], rows[row][i]);
    }
}

constexpr int MostCurveChords = 10'000;

// A chord over a step h of the parameter strays at most h² / 8 times the greatest second derivative, which is at most
// degree (degree - 1) times the greatest second difference of the controls over a unit of the parameter.
int ChordsWithin(std::span<const Point> controls, int degree, double spans, double stray) {
    double bend = 0;
    for (std::size_t i = 2; i < controls.size(); ++i) {
        const Point second = controls[i] - 2 * controls[i - 1] + controls[i - 2];
        bend = std::max(bend, std::hypot(second.x, second.y));
    }
    // Solves the bound above for the number of steps. For degree 3, a bend of 8, one span and a
    // stray of 0.25 this is the square root of 24, about 4.9, which becomes 5 chords. Controls in
    // an even straight row give 0.
    const double chords = spans * std::sqrt(degree * (degree - 1) * bend / (8 * stray));
    // The comparison comes before the cast, so that an infinite or NaN count ends at the cap and
    // is never converted to int.
    return chords < MostCurveChords ? static_cast<int>(std::ceil(chords)) : MostCurveChords;
}

// In plan on screen: as many chords as its shape takes, at the pipe's pixel size, and never fewer than the stored
// divisions.
std::vector<Point> CurveOnScreen(const DrawContext& context, const TEntityRec& ent) {
    const DrawPipe& pipe = context.pipe;
    std::vector<Point> path = CurvePath(pipe, ent);
    const CurvePart& part = ent.curve;
    const std::span<const Point> controls = part.Points();
    if (pipe.plotOutput || controls.size() < 3) return path;

    const double scale = mat_scalefactor(context.matrix, Measured::InPlan);
    // The allowed stray on screen, taken back into the curve's own units. The two constants make a
    // quarter of a pixel, so a pixel size of 0.1 and a scale of 2 give 0.0125. A scale near zero
    // counts as 1 to keep the division sound.
    const double stray = MostChordStray * pipe.view.pixelSize / ((scale > Fuzz ? scale : 1) * DisplayListReach);
    const int count = static_cast<int>(controls.size());
    // A stored order outside 1 to count would give a negative degree or no spans. Seven controls
    // of order 4 make 4 spans of degree 3.
    const int order = std::clamp(+part.order, 1, count);
    const bool bezier = ent.kind == EntityKind::Bezier;
    const int chords = bezier ? ChordsWithin(controls, count - 1, 1, stray)
                              : ChordsWithin(controls, order - 1, count - order + 1, stray);
    // A path of 11 points already has 10 chords, so it is replaced only when 11 or more are
    // needed.
    if (chords < std::ssize(path)) return path;

    path = bezier ? BezierPoints(controls, chords) : BSplinePoints(controls, order, chords);
    for (Point& p : path) p.z = part.baseZ;
    return path;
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
    if (!ShowsHeights(context)) return DrawPath(stylus, CurveOnScreen(context, ent));
    ForEachEdge(pipe, ent, [&](const Segment& edge) { stylus.Line(edge.from, edge.to); });
}

void contour_segs(const DrawContext& context, const TEntityRec& ent) {
    const ContourPart& contour = ent.contour;
    const Matrix matrix = ent.matrix * context.matrix;
    const Stylus stylus(context.Under(matrix), ent);
    const Override transformed(context.pipe.xformDepth, context.pipe.xformDepth + 1);
    if (context.pipe.showDefPoints) {
        const std::array tangents{contour.startTangent, contour.endTangent};
        // With tangent ends the two tangent points are marked in place of the contour's own
        // points.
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
    // A stop does not end the walk over the rings: the remaining edges are still visited, but no
    // longer drawn.
    ForEachRingEdge(outline, [&](const Segment& edge) {
        if (pipe.KeepGoing()) stylus.Line(edge.from, edge.to);
    });
}

void DrawMeshSurfEnt(const DrawContext& context, const TEntityRec& ent) {
    DrawPipe& pipe = context.pipe;
    const MeshSurfacePart& mesh = ent.mesh;
    const Stylus stylus(context, ent);
    const Override noOvershoot(pipe.fixedExtendOn, false);
    // The control points, the net between them and the surface have separate switches, and the
    // first two show even when drawGeometry is off.
    if (pipe.showControlPoints) MarkAll(stylus, mesh.points);
    if (pipe.showControlNet) DrawGrid(stylus, PatchNet(mesh.points));
    if (pipe.drawGeometry && pipe.showMeshSurface) {
        DrawGrid(stylus, PatchPoints(mesh.points, mesh.uDivisions, mesh.vDivisions));
    }
}

}  // namespace zk
