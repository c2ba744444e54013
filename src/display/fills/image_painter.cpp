/*
 * Places a raster image in a frame that may be turned, and sends the canvas only the pixels that
 * the window shows. DrawImageInFrame picks a reduced copy, cuts out the visible part and gives the
 * device positions of three of its corners.
 */
#include "display/fills/image_painter.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// How far along two perpendicular sides a point lies, as fractions of them.
Point Fractions(Point p, Point across, Point up) {
    // Dividing by the squared length gives 0 at the start of a side and 1 at its end: 3 along a
    // side of 6 is 18 / 36, or 0.5.
    return {vec_dot(p, across) / vec_dot(across, across), vec_dot(p, up) / vec_dot(up, up)};
}

// The pixels of the image that lie in the window, counted from its lower left corner.
DeviceRect ImageSourceRect(const Image& image, const ImageFrame& frame, const Box& window) {
    Box seen;
    // A turned frame can have its extremes at any corner of the window, so all four are taken.
    for (const double x : {window.min.x, window.max.x}) {
        for (const double y : {window.min.y, window.max.y}) {
            seen.Grow(Fractions(Point{x, y} - frame.origin, frame.across, frame.up));
        }
    }
    // Bounds round outwards to keep pixels that show in part: 0.26 to 0.5 of 10 pixels gives 2 to
    // 5. A window beyond the image clamps to equal bounds, which is empty.
    const auto down = [](double at, int size) { return static_cast<int>(std::floor(std::clamp(at, 0., 1.) * size)); };
    const auto up = [](double at, int size) { return static_cast<int>(std::ceil(std::clamp(at, 0., 1.) * size)); };
    return {down(seen.min.x, image.Width()), down(seen.min.y, image.Height()), up(seen.max.x, image.Width()),
            up(seen.max.y, image.Height())};
}

Image PartOf(const Image& image, DeviceRect rect) {
    Image part(rect.right - rect.left, rect.top - rect.bottom);
    for (int row = 0; row < part.Height(); ++row) {
        // Pixel rows run from the top but the rectangle counts from the bottom: with height 10 and
        // top 4, copying starts at row 6.
        const std::size_t first = static_cast<std::size_t>(image.Height() - rect.top + row) * image.Width() + rect.left;
        std::ranges::copy(image.Pixels().subspan(first, part.Width()), &part.At(0, row));
    }
    return part;
}

}  // namespace

ImageFrame ImageFrame::Around(std::span<const Point> points, double direction) {
    const Point across = sincos(1, direction);
    const Point up = vec_perp(across);
    Box box;
    for (const Point p : points) box.Grow(Fractions(p, across, up));
    return {box.min.x * across + box.min.y * up, box.Size().x * across, box.Size().y * up};
}

ImageFrame FitFrame(const Image& image, ImageFrame frame) {
    const double ratio = static_cast<double>(image.Width()) / image.Height();
    const double width = vec_len(frame.across);
    const double height = vec_len(frame.up);
    // Sides only grow: a 4 by 4 frame for an image twice as wide as high becomes 8 by 4.
    return {frame.origin, vec_setlen(frame.across, std::max(width, height * ratio)),
            vec_setlen(frame.up, std::max(height, width / ratio))};
}

void DrawImageInFrame(Canvas& canvas, const DeviceMapping& mapping, ScaledImages& images, const ImageFrame& frame) {
    const Point size = Point{vec_len(frame.across), vec_len(frame.up)} / std::abs(mapping.PixelSize());
    if (!(size.x > Fuzz && size.y > Fuzz)) return;
    // The larger ratio decides, so that neither direction falls short of pixels.
    const Image& image = images.AtLeast(std::max(size.x / images.Full().Width(), size.y / images.Full().Height()));
    const DeviceRect seen = ImageSourceRect(image, frame, mapping.window);
    if (seen.IsEmpty()) return;

    const auto corner = [&](int column, int row) {
        // Counted in pixels of the chosen copy, as `seen` is, not of the full image.
        return mapping.PixelAt(frame.origin + frame.across * column / image.Width() + frame.up * row / image.Height());
    };
    canvas.DrawImage(PartOf(image, seen),
                     {corner(seen.left, seen.bottom), corner(seen.right, seen.bottom), corner(seen.left, seen.top)});
}

}  // namespace zk
