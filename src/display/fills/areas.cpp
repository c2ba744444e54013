/*
 * Turns the contours of a fill into one flat region on the sheet and hands it to the picture with
 * a brush. BuildFillPolygon transforms the contours, cuts them at the planes of the view, projects
 * them, intersects the region with the pipe's clip polygon and only then moves it to the sheet.
 * PlacedInView takes a single point the same way, but without the cuts.
 */
#include "display/fills/areas.h"

#include "display/output/picture_output.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/plane.h"
#include "geometry/space/vectors.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/pipe/clipping.h"

namespace zk {
namespace {

// The part on the side that the normal points to. Where it falls apart, the pieces stay joined along the plane.
std::vector<Point> CutAt(const Plane& plane, std::span<const Point> contour) {
    std::vector<Point> kept;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const auto [from, to] = EdgeOf(contour, i);
        const double here = plane.ValueAt(from);
        const double there = plane.ValueAt(to);
        if (here >= 0) kept.push_back(from);
        // Values of 3 and -1 put the crossing at 3 / 4 of the edge. The signs differ here, so the
        // divisor can't be zero.
        if ((here >= 0) != (there >= 0)) kept.push_back(Lerp(from, to, here / (here - there)));
    }
    return kept;
}

std::vector<Plane> BoundingPlanes(const View& view) {
    // In perspective only the near plane cuts, and it must do so before the projection. The view
    // looks along negative z: with a near distance of 10, z = -15 gives 5 and stays, z = -5 gives
    // -5 and goes.
    if (view.IsPerspective()) return {{-UnitZ, -view.perspNear}};
    if (!view.clip.on) return {};
    const auto [low, high] = view.clip.Opened().box;
    return {{UnitX, -low.x}, {-UnitX, high.x}, {UnitY, -low.y}, {-UnitY, high.y}, {UnitZ, -low.z}, {-UnitZ, high.z}};
}

Point BeforeSheet(const DrawPipe& pipe, Point placed) {
    const View& view = pipe.view;
    if (view.IsPerspective()) return ProjectUnclipped(pipe, placed, {});
    return view.clip.on && !view.IsPlan() ? xform_pnt(placed, view.matrices.clip) : placed;
}

Point OnSheet(const DrawPipe& pipe, Point p) {
    return pipe.UsesPlotTransform() ? xform_2d(p, pipe.view.plot.matrix) : p;
}

}  // namespace

Brush CreateFillBrush(const DrawPipe& pipe, const TZKFillData& fill) {
    if (pipe.highlightStyle) return CheckerBrush;
    const auto rgb = [&](int colour) {
        return pipe.plotOutput ? ThePalette().GetColorRGB(colour) : ThePalette().ColorNumToRGB(colour);
    };
    const auto pattern = static_cast<BrushPattern>(fill.pattern);
    // A pattern number outside the known range gives a plain brush in the fill colour.
    if (pattern <= BrushPattern::Solid || pattern > BrushPattern::DiagonalCross)
        return {.colour = rgb(fill.fillColour)};
    return {rgb(fill.patternColour), pattern, rgb(fill.fillColour)};
}

Point PlacedInView(const DrawPipe& pipe, Point point, const Matrix& matrix) {
    return OnSheet(pipe, BeforeSheet(pipe, xform_pnt(point, matrix)));
}

Tgpc_polygon BuildFillPolygon(const DrawPipe& pipe, std::span<const std::vector<Point>> contours,
                              const Matrix& matrix) {
    const std::vector<Plane> bounds = BoundingPlanes(pipe.view);
    Tgpc_polygon region;
    for (std::vector<Point> contour : contours) {
        for (Point& p : contour) p = xform_pnt(p, matrix);
        for (const Plane& plane : bounds) contour = CutAt(plane, contour);
        for (Point& p : contour) p = BeforeSheet(pipe, p);
        region.AddContour(contour);
    }
    // The clip polygon is applied in coordinates before the sheet, so this must come before the
    // loop below.
    if (!pipe.clipIsBox && pipe.clipPolygon) region.Intersect(*pipe.clipPolygon);

    for (std::size_t c = 0; c < region.Contours().size(); ++c) {
        for (std::size_t i = 0; i < region.VertexCount(c); ++i) {
            region.SetVertexXY(c, i, OnSheet(pipe, region.GetVertex(c, i)));
        }
    }
    return region;
}

void FillPolygonWithBrush(const DrawPipe& pipe, DrawMode mode, const TZKFillData& fill, Tgpc_polygon region) {
    // A region that was clipped away entirely adds no area to the picture.
    if (region.Contours().empty()) return;
    PictureOf(pipe).AddArea({.region = std::move(region),
                             .brush = CreateFillBrush(pipe, fill),
                             .fillColour = fill.fillColour,
                             .lineColour = fill.patternColour},
                            mode);
}

}  // namespace zk
