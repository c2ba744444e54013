/*
 * Paints contours for the drawers of texts and dimensions, as one filled area when there are both
 * a visible picture and a fill colour, and otherwise as strokes along their edges. It also answers
 * which picture and which drawing those drawers should work with.
 */
#include "display/annotation/painting.h"

#include "display/fills/areas.h"
#include "display/output/picture_output.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/colors/palette.h"
#include "kernel/records/drawing.h"

namespace zk {

PictureOutput* VisiblePicture(const DrawPipe& pipe) { return pipe.visibleOutput ? FindPicture(pipe) : nullptr; }

void DrawRing(const Stylus& stylus, std::span<const Point> corners) {
    // One stroke for each corner, so four corners give four strokes and an empty ring gives none.
    for (std::size_t i = 0; i < corners.size(); ++i) stylus.Line(corners[i], EdgeOf(corners, i).to);
}

void PaintContours(const Stylus& stylus, std::span<const std::vector<Point>> contours, std::optional<int> fillColour) {
    PictureOutput* picture = VisiblePicture(stylus.pipe);
    if (!picture || !fillColour) {
        for (const std::vector<Point>& contour : contours) DrawRing(stylus, contour);
        return;
    }
    Tgpc_polygon region = BuildFillPolygon(stylus.pipe, contours, stylus.matrix);
    // A region that comes out empty adds nothing at all; the edges are not drawn in its place.
    if (region.Contours().empty()) return;
    picture->AddArea({.region = std::move(region),
                      .brush = Brush{ThePalette().ColorNumToRGB(*fillColour)},
                      .outline = ThePalette().ColorNumToRGB(stylus.pen.colour),
                      .fillColour = *fillColour,
                      .lineColour = stylus.pen.colour},
                     stylus.mode);
}

Drawing& ViewerOf(const TEntityRec& ent) {
    // Without a current drawing the entity's own one decides.
    Drawing* current = FindCurrentDrawing();
    return current ? *current : *ent.drawing;
}

}  // namespace zk
