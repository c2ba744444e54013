// What can be put on a sheet of paper, in the dots of a printer, from the sheet's lower left corner with y up.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/function_ref.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/images/image_file.h"

namespace zk {

struct PagePen {
    Rgb colour;
    int width = 1;
    LineCap cap = LineCap::Round;
    std::vector<int> dashes;  // dash, gap, dash, gap... and never all 0. None for a solid line
    double dashStart = 0;     // how far into the dashes a polyline starts, in dots

    bool operator==(const PagePen&) const = default;
};

// Letters that are drawn as strokes, given again as words that a reader of the file can search and copy.
struct PageText {
    std::string text;                          // in the code page
    DevicePoint baseStart, baseEnd, topStart;  // of the box of its letters
};

// A printer, a file or a picture.
class PagePainter {
public:
    virtual ~PagePainter() = default;

    virtual void UsePen(const PagePen& pen) = 0;
    virtual void DrawPolyline(std::span<const DevicePoint> points) = 0;  // the same point twice is a dot
    virtual void Fill(std::span<const DeviceContour> contours, Rgb colour) = 0;
    virtual void DrawImage(const Image& image, const ImagePlacement& placement) = 0;

    // Nothing shows outside the contours while `paint` runs. Afterwards the pen is the one from before.
    virtual void Clipped(std::span<const DeviceContour> contours, FunctionRef<void()> paint) = 0;

    // What follows belongs to this layer. Only a file can make use of that.
    virtual void EnterLayer(int /*index*/) {}

    // Only a file can make use of that: nothing shows of it.
    virtual void AddSearchableText(const PageText& /*text*/) {}
};

using PageContent = FunctionRef<void(PagePainter&)>;

// A part of a page on white, with smooth edges. No line comes out thinner than a pixel.
Image RenderPage(DeviceRect part, ImageSize size, PageContent content);

}  // namespace zk
