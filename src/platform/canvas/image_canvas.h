// The canvas of the screen: pixels in memory. Nothing is antialiased, so drawing again in the background colour erases.
// A wide dashed line that is very much longer than the canvas comes out solid: clip such lines first.
#pragma once

#include <memory>

#include "platform/canvas/canvas.h"
#include "platform/canvas/thin_line.h"

namespace zk {

class ImageCanvas final : public Canvas {
public:
    // At least one pixel each way, whatever is asked for.
    ImageCanvas(int width, int height, Rgb background);
    // Paints into the picture of `whole`, as that paints there, but only within the rows from `bottom` up to `top`
    // (which it does not hold) and within the limit that `whole` has now. Several, each of other rows, can paint one
    // picture on as many threads at once. `whole` must outlive it, keep its size, and have no clip.
    ImageCanvas(ImageCanvas& whole, int bottom, int top);
    ~ImageCanvas() override;

    // Blank and without limits, as a new one. Not for one that paints into another's picture.
    void Reset(int width, int height, Rgb background);

    const Image& Picture() const { return image_; }
    std::span<Pixel> Pixels() { return image_.Pixels(); }
    // The point must lie within the bounds.
    Rgb ColourAt(DevicePoint at) const { return ToRgb(image_.At(at.x, RowOf(at))); }

    DeviceRect Bounds() const override;
    void DrawPolyline(std::span<const DevicePoint> points, const Pen& pen) override;
    void DrawPixel(DevicePoint at, Rgb colour, RasterOp op) override;
    void DrawThinLine(DevicePoint from, DevicePoint to, Rgb colour, RasterOp op) override;
    void DrawThinLines(std::span<const ThinLine> lines, Rgb colour, RasterOp op) override;
    void FillDisc(DevicePoint centre, int radius, const Brush& brush) override;
    void FillPolygons(std::span<const DeviceContour> contours, const Brush& brush) override;
    void FillRect(DeviceRect rect, const Brush& brush) override;
    void DrawImage(const Image& image, const ImagePlacement& placement) override;
    void SetClip(std::span<const DeviceContour> contours) override;
    void ClearClip() override;
    DeviceRect Confine(DeviceRect rect) override;

private:
    class AreaPainter;

    int RowOf(DevicePoint at) const { return image_.Height() - 1 - at.y; }
    void DrawThinPolyline(std::span<const DevicePoint> points, const Pen& pen);
    void DrawSolidLine(DevicePoint from, DevicePoint to, Pixel colour, RasterOp op);
    // A thin line with both of its ends, by copying, which lies wholly in the window and outside any clip.
    void CopyWholeThinLine(Pixel* first, int dx, int dy, Pixel colour);
    // Out of line, so that the many short lines that lie wholly in the window take no set-up for the others.
    [[gnu::noinline]] void DrawThinLineInPart(DevicePoint from, DevicePoint to, Pixel colour, RasterOp op);
    // The point must lie within the bounds.
    void Ink(DevicePoint at, Pixel colour, RasterOp op);
    // One that paints into another's picture makes it at its first area: most paint thin lines alone.
    AreaPainter& Areas();

    Image ownImage_{0, 0};
    Image& image_;     // its own, or that of the canvas whose rows it paints
    DeviceRect rows_;  // beyond which no limit reaches: the bounds, or the rows that it paints
    std::unique_ptr<AreaPainter> areas_;
    std::optional<ShortLines> shortLines_;  // for the width of the image, where its offsets fit
    DeviceRect window_;
    std::optional<Image> clipMask_;  // black where drawing is not allowed
};

}  // namespace zk
