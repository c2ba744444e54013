#include "display/annotation/painting.h"

#include "display/output/picture_output.h"
#include "geometry/polygons.h"
#include "kernel/colors/palette.h"
#include "kernel/drawing.h"
#include "kernel/pipe/clipping.h"

namespace zk {
namespace {

// Nothing when the clip cube or the near plane cuts into it.
std::optional<Tgpc_polygon> RegionInView(const Stylus& stylus, std::span<const std::vector<Point>> contours) {
    Tgpc_polygon region;
    for (const std::vector<Point>& contour : contours) {
        region.NewContour();
        for (const Point point : contour) {
            const std::optional<Point> seen = pipe_xformpnt(stylus.pipe, point, stylus.matrix);
            if (!seen) return std::nullopt;
            region.AddPoint(*seen);
        }
    }
    if (!stylus.pipe.clipIsBox && stylus.pipe.clipPolygon) region.Intersect(*stylus.pipe.clipPolygon);
    return region;
}

}  // namespace

PictureOutput* VisiblePicture(const DrawPipe& pipe) {
    return pipe.visibleOutput ? dynamic_cast<PictureOutput*>(pipe.output) : nullptr;
}

void DrawRing(const Stylus& stylus, std::span<const Point> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) stylus.Line(corners[i], EdgeOf(corners, i).to);
}

void PaintContours(const Stylus& stylus, std::span<const std::vector<Point>> contours, std::optional<int> fillColour) {
    PictureOutput* picture = VisiblePicture(stylus.pipe);
    std::optional<Tgpc_polygon> region = picture && fillColour ? RegionInView(stylus, contours) : std::nullopt;
    if (!region) {
        for (const std::vector<Point>& contour : contours) DrawRing(stylus, contour);
    } else if (!region->Contours().empty()) {
        picture->AddArea({.region = *std::move(region),
                          .brush = Brush{ThePalette().ColorNumToRGB(*fillColour)},
                          .outline = ThePalette().ColorNumToRGB(stylus.pen.colour)},
                         stylus.mode);
    }
}

Drawing& ViewerOf(const TEntityRec& ent) {
    Drawing* current = FindCurrentDrawing();
    return current ? *current : *ent.drawing;
}

}  // namespace zk
