/*
 * Takes points and segments from an entity's coordinates to the view, then strokes through the
 * clip polygon to the output target. There are three routes, tested in the same order throughout:
 * perspective, which cuts at the near plane and leaves the cube aside, then the clip cube, then a
 * single matrix. Segments, points and unclipped points share the helpers of a route, so equal
 * input lands on the same spot. The polygon comes last, in pipe_emit, on strokes that are already
 * projected.
 */
#include "kernel/model/pipe/clipping.h"

#include "geometry/plan/clip.h"
#include "geometry/regions/gpc_polygon.h"

namespace zk {
namespace {

Point Transform(Point p, const Matrix& m, Depth depth) {
    return depth == Depth::Projected ? xform_pnt(p, m) : xform_xy(p, m);
}

// ToSheet and FromSheet must stay each other's inverse, because EmitWithin goes back with one and
// forth with the other.
Point ToSheet(const DrawPipe& pipe, Point p) {
    return pipe.UsesPlotTransform() ? xform_2d(p, pipe.view.plot.matrix) : p;
}

Point FromSheet(const DrawPipe& pipe, Point p) {
    return pipe.UsesPlotTransform() ? xform_2d(p, pipe.view.plot.inverse) : p;
}

// Without a clip cube, the one matrix does everything.
Point ProjectAtOnce(const DrawPipe& pipe, Point p, const Matrix& xform, Depth depth) {
    // At depth 0 in plan the point is already where it belongs, so the matrix is not applied.
    return pipe.view.IsPlan() && pipe.xformDepth == 0 ? p : Transform(p, xform, depth);
}

Point BeforeCube(const DrawPipe& pipe, Point p, const Matrix& xform) {
    // The cube is compared with points after the entity's matrix and before the projection, which
    // is why the route has two halves.
    return pipe.xformDepth != 0 ? xform_pnt(p, xform) : p;
}

Point AfterCube(const DrawPipe& pipe, Point p, Depth depth) {
    return ToSheet(pipe, pipe.view.IsPlan() ? p : Transform(p, pipe.view.matrices.clip, depth));
}

Point AfterNearPlane(const DrawPipe& pipe, WeightedPoint seen, Depth depth) {
    const auto [point, weight] = xform_hom(seen, pipe.view.matrices.clip);
    // A weight of 0 has no finite image, so the point is returned undivided.
    if (weight == 0) return point;
    // Unchanged depth keeps the z from before the division, while x and y are still divided.
    return depth == Depth::Projected ? point / weight : AtZ(point / weight, point.z);
}

std::optional<Segment> pipe_clipperspective(const DrawPipe& pipe, Segment segment, const Matrix& xform, Depth depth) {
    // The cut has to come before the division by weight, since a segment passing the eye has no
    // single finite image.
    const auto [outcome, from, to] =
        clip_zplane(xform_hom({segment.from}, xform), xform_hom({segment.to}, xform), pipe.view.perspNear);
    if (outcome == PlaneClip::Outcome::Hidden) return std::nullopt;
    return Segment{AfterNearPlane(pipe, from, depth), AfterNearPlane(pipe, to, depth)};
}

std::optional<Segment> ClipToCube(const DrawPipe& pipe, Segment segment, const Matrix& xform, Depth depth) {
    // Heights are left out only inside a reference or a nested entity, and only if the cube
    // ignores z. Elsewhere the box clips in space.
    const bool inPlanOnly = pipe.view.clip.ignoresZ && (pipe.inReference || pipe.nestDepth != 0);
    const auto inside = clip({BeforeCube(pipe, segment.from, xform), BeforeCube(pipe, segment.to, xform)},
                             pipe.view.clip.box, inPlanOnly ? ClipIn::Plan : ClipIn::Space);
    if (!inside) return std::nullopt;
    return Segment{AfterCube(pipe, inside->from, depth), AfterCube(pipe, inside->to, depth)};
}

void EmitWithin(const Tgpc_polygon& polygon, const DrawPipe& pipe, Stroke stroke) {
    // The polygon is in coordinates before the plot transformation, so the stroke is taken back to
    // them and its pieces are sent forward again.
    const Point from = FromSheet(pipe, stroke.from);
    const Point to = FromSheet(pipe, stroke.to);
    // A stroke with no length in plan cannot be cut into pieces. It is kept or dropped whole, by
    // whether its point lies in the polygon.
    if (std::abs(from.x - to.x) < Fuzz && std::abs(from.y - to.y) < Fuzz) {
        if (polygon.CrossCount(from.x, from.y)) pipe.output->AddStroke(stroke);
        return;
    }
    for (const Segment& piece : polygon.ClipLine(from, to)) {
        // The stroke is a copy, so its ends can be overwritten while mode, width and colour carry
        // over to each piece.
        stroke.from = ToSheet(pipe, piece.from);
        stroke.to = ToSheet(pipe, piece.to);
        pipe.output->AddStroke(stroke);
    }
}

}  // namespace

std::optional<Segment> pipe_clipline(const DrawPipe& pipe, Segment segment, const Matrix& xform, Depth depth) {
    if (pipe.view.IsPerspective()) return pipe_clipperspective(pipe, segment, xform, depth);
    if (pipe.view.clip.on) return ClipToCube(pipe, segment, xform, depth);
    return Segment{ProjectAtOnce(pipe, segment.from, xform, depth), ProjectAtOnce(pipe, segment.to, xform, depth)};
}

std::optional<Point> pipe_xformpnt(const DrawPipe& pipe, Point point, const Matrix& xform, Depth depth) {
    // The eye looks along negative z: with a near distance of 10, a point at -12 shows and one at
    // -10 is hidden.
    const bool hidden = pipe.view.IsPerspective()
                            ? xform_hom({point}, xform).point.z >= -pipe.view.perspNear
                            : pipe.view.clip.on && !pipe_pointinclip(pipe, BeforeCube(pipe, point, xform));
    if (hidden) return std::nullopt;
    return ProjectUnclipped(pipe, point, xform, depth);
}

Point ProjectUnclipped(const DrawPipe& pipe, Point point, const Matrix& xform, Depth depth) {
    if (pipe.view.IsPerspective()) return AfterNearPlane(pipe, xform_hom({point}, xform), depth);
    if (pipe.view.clip.on) return AfterCube(pipe, BeforeCube(pipe, point, xform), depth);
    return ProjectAtOnce(pipe, point, xform, depth);
}

bool pipe_pointinclip(const DrawPipe& pipe, Point point) {
    const ClipCube& cube = pipe.view.clip;
    if (!cube.ignoresZ && (point.z < cube.box.min.z || point.z > cube.box.max.z)) return false;
    // A box clip goes before a polygon. With neither, a point that passes the height test is
    // inside.
    if (pipe.clipIsBox) return cube.box.ContainsInPlan(point);
    return !pipe.clipPolygon || pipe.clipPolygon->CrossCount(point.x, point.y);
}

bool pipe_clipstopolygon(const DrawPipe& pipe) {
    // A polygon without vertices counts as no polygon, so strokes then go out uncut.
    return !pipe.clipIsBox && pipe.clipPolygon && pipe.clipPolygon->TotalVertexCount() != 0;
}

void pipe_emit(const DrawPipe& pipe, const Stroke& stroke) {
    if (!pipe.output) return;
    if (pipe_clipstopolygon(pipe)) return EmitWithin(*pipe.clipPolygon, pipe, stroke);
    pipe.output->AddStroke(stroke);
}

void pipe_emit(const DrawPipe& pipe, std::span<const Stroke> strokes) {
    if (!pipe.output || strokes.empty()) return;
    // Without a polygon the run stays together, so that the target can take it in one call.
    if (!pipe_clipstopolygon(pipe)) return pipe.output->AddStrokes(strokes);
    for (const Stroke& stroke : strokes) EmitWithin(*pipe.clipPolygon, pipe, stroke);
}

}  // namespace zk
