/*
 * Draws into an image's pixels by two routes. Single pixels, lines one unit wide and plain solid
 * rectangles are written straight into memory; the rest goes through a Qt painter laid over the
 * same memory. Both must keep the same limits, so the window and the clip are held twice: as a
 * rectangle and a path in the painter, and as window_ and clipMask_ for the direct route. Device y
 * runs up while image rows run down, so both routes turn y round.
 */
#include "platform/canvas/image_canvas.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "platform/canvas/thin_line.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

// In the order of BrushPattern, and of LineCap.
constexpr Qt::BrushStyle BrushStyles[] = {Qt::SolidPattern, Qt::HorPattern,   Qt::VerPattern,       Qt::FDiagPattern,
                                          Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern, Qt::Dense4Pattern};
constexpr Qt::PenCapStyle CapStyles[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};

QColor ToQColor(Rgb colour) { return QColor::fromRgb(ToPixel(colour)); }

// The pattern may come straight from a file; an unknown one is solid.
QBrush ToQBrush(const Brush& brush) {
    const auto index = static_cast<std::size_t>(brush.pattern);
    return {ToQColor(brush.colour), index < std::size(BrushStyles) ? BrushStyles[index] : Qt::SolidPattern};
}

QPen ToQPen(const Pen& pen) {
    QPen result(ToQColor(pen.colour), pen.width, Qt::SolidLine, CapStyles[static_cast<int>(pen.cap)], Qt::RoundJoin);
    if (DashPattern(pen.dashes).IsSolid()) return result;

    constexpr double Speck = 1e-3;  // Qt would drop a dash without length, caps and all
    QList<qreal> inWidths;
    // Qt measures dashes in pen widths: with a pen 4 wide, a dash of 12 and a gap of 8 become 3
    // and 2. The width cannot be 0 here, since DrawPolyline sends only pens wider than 1 this way.
    for (const int length : pen.dashes) inWidths << std::max<double>(length, Speck) / pen.width;
    if (inWidths.size() % 2 != 0) inWidths << 0;
    result.setDashPattern(inWidths);
    result.setDashOffset(pen.dashStart / pen.width);
    return result;
}

double Distance(DevicePoint a, DevicePoint b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

// As DeviceRect::Contains. A point lies within the rectangle when its distance past the low edge, taken unsigned, is
// below the extent: one comparison each way, which no coordinate can overflow.
bool HoldsPoint(DeviceRect rect, DevicePoint p) {
    // From 10 to 20 the extent is 10; 9 lies 4294967295 past the low edge and 20 lies 10 past it,
    // so both are outside. Crossed edges would give a huge extent that holds nearly everything,
    // which is why an empty window is kept as {}.
    const auto past = [](int value, int low) { return static_cast<unsigned>(value) - static_cast<unsigned>(low); };
    return (past(p.x, rect.left) < past(rect.right, rect.left)) &
           (past(p.y, rect.bottom) < past(rect.top, rect.bottom));
}

}  // namespace

// Paints everything that is wider than a pixel.
class ImageCanvas::AreaPainter {
public:
    explicit AreaPainter(Image& image)
        : target_(reinterpret_cast<uchar*>(image.Pixels().data()), image.Width(), image.Height(), QImage::Format_RGB32),
          painter_(&target_) {}

    // In an image 100 high, (10, 0) gives the corner (10, 100) on the bottom edge, and its pixel's
    // middle is (10.5, 99.5), in row 99.
    QPointF Corner(DevicePoint p) const { return QPointF(p.x, double(target_.height()) - p.y); }
    QPointF Middle(DevicePoint p) const { return Corner(p) + QPointF(0.5, -0.5); }

    QPainterPath Area(std::span<const DeviceContour> contours) const {
        QPainterPath area;
        for (const DeviceContour& contour : contours) {
            QPolygonF polygon;
            for (const DevicePoint p : contour) polygon << Corner(p);
            area.addPolygon(polygon);
            area.closeSubpath();
        }
        return area;
    }

    void Stroke(std::span<const DevicePoint> points, const Pen& pen) {
        QPolygonF line;
        for (const DevicePoint p : points) line << Middle(p);
        QPainterPath path;
        path.addPolygon(line);
        Use(pen.op);
        painter_.strokePath(path, ToQPen(pen));
    }

    void Fill(const QPainterPath& area, const Brush& brush) {
        Use(brush.op);
        if (brush.background && brush.pattern != BrushPattern::Solid)
            painter_.fillPath(area, ToQColor(*brush.background));
        painter_.fillPath(area, ToQBrush(brush));
    }

    void Place(const Image& image, const ImagePlacement& placement) {
        const QPointF origin = Corner(placement.upperLeft);
        // How far one image column moves on the device: 10 columns from x 100 to 150 give (5, 0).
        // A negative step mirrors.
        const QPointF column = (Corner(placement.lowerRight) - Corner(placement.lowerLeft)) / image.Width();
        const QPointF row = (Corner(placement.lowerLeft) - origin) / image.Height();
        // The limits are in device units, so they have to reach the painter before the transform,
        // which would otherwise scale and turn them too.
        Use(RasterOp::Copy);
        painter_.setTransform({column.x(), column.y(), row.x(), row.y(), origin.x(), origin.y()});
        painter_.drawImage(0, 0, ViewAsQImage(image));
        painter_.resetTransform();
    }

    void SetClip(std::optional<QPainterPath> area) {
        clip_ = std::move(area);
        limitsChanged_ = true;
    }

    void Confine(DeviceRect rect) {
        window_ = QRect(rect.left, target_.height() - rect.top, rect.right - rect.left, rect.top - rect.bottom);
        limitsChanged_ = true;
    }

private:
    // Has to come before each painting call, as changed limits wait here until something is
    // painted. The rectangle replaces the painter's old clip and so goes first; the path then
    // narrows it.
    void Use(RasterOp op) {
        if (std::exchange(limitsChanged_, false)) {
            painter_.setClipRect(window_);
            if (clip_) painter_.setClipPath(*clip_, Qt::IntersectClip);
        }
        painter_.setCompositionMode(op == RasterOp::Xor ? QPainter::RasterOp_SourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver);
    }

    QImage target_;
    QPainter painter_;
    QRect window_ = target_.rect();
    std::optional<QPainterPath> clip_;
    bool limitsChanged_ = false;
};

ImageCanvas::ImageCanvas(int width, int height, Rgb background) : image_(ownImage_) {
    Reset(width, height, background);
}

// Draws into the same pixels as the other canvas, which therefore has to outlive it. Its painter
// is made by Areas when first needed.
ImageCanvas::ImageCanvas(ImageCanvas& whole, int bottom, int top)
    : image_(whole.image_),
      rows_(DeviceRect{0, bottom, image_.Width(), top}.Within(whole.Bounds())),
      shortLines_(whole.shortLines_),
      window_(whole.window_.Within(rows_)) {
    if (window_.IsEmpty()) window_ = {};
}

ImageCanvas::~ImageCanvas() = default;

void ImageCanvas::Reset(int width, int height, Rgb background) {
    // The painter goes first, since a new size may move the pixels it points to.
    areas_.reset();
    // At least one pixel each way, so that there is a bottom row for DrawThinLines to point to.
    image_.Reset(std::max(width, 1), std::max(height, 1), background);
    areas_ = std::make_unique<AreaPainter>(image_);
    shortLines_.reset();
    if (ShortLines::Fits(image_.Width())) shortLines_.emplace(-image_.Width());
    rows_ = Bounds();
    window_ = Bounds();
    clipMask_.reset();
}

// A new painter starts with the whole image, so it is told the window. It needs no clip, because
// SetClip calls this itself and so no clip is set before there is a painter.
ImageCanvas::AreaPainter& ImageCanvas::Areas() {
    if (!areas_) {
        areas_ = std::make_unique<AreaPainter>(image_);
        areas_->Confine(window_);
    }
    return *areas_;
}

DeviceRect ImageCanvas::Bounds() const { return {0, 0, image_.Width(), image_.Height()}; }

// Tests the clip but not the window: callers do that first, as a point outside the image has no
// pixel to write.
inline void ImageCanvas::Ink(DevicePoint at, Pixel colour, RasterOp op) {
    if (clipMask_ && clipMask_->At(at.x, RowOf(at)) == ToPixel(Black)) return;
    Pixel& pixel = image_.At(at.x, RowOf(at));
    // Xor clears the top byte of two opaque pixels, so it is put back: 0xFF0000FF with 0xFFFFFFFF
    // gives 0x00FFFF00, stored as 0xFFFFFF00. The same stroke again restores 0xFF0000FF.
    pixel = op == RasterOp::Xor ? (pixel ^ colour) | OpaqueBits : colour;
}

void ImageCanvas::DrawPolyline(std::span<const DevicePoint> points, const Pen& pen) {
    if (pen.width > 1) {
        Areas().Stroke(points, pen);
    } else {
        DrawThinPolyline(points, pen);
    }
}

inline void ImageCanvas::DrawSolidLine(DevicePoint from, DevicePoint to, Pixel colour, RasterOp op) {
    // With both ends in a rectangle the whole line is in it, so no pixel needs a test of its own.
    if (op == RasterOp::Copy && !clipMask_ && window_.Contains(from) && window_.Contains(to)) {
        InkWholeLine(&image_.At(from.x, RowOf(from)), -image_.Width(), to.x - from.x, to.y - from.y, colour);
    } else {
        ForEachLinePixel(from, to, window_, [&](DevicePoint at, std::int64_t) { Ink(at, colour, op); });
    }
}

void ImageCanvas::DrawThinPolyline(std::span<const DevicePoint> points, const Pen& pen) {
    const Pixel colour = ToPixel(pen.colour);
    const DashPattern pattern(pen.dashes);
    double travelled = pen.dashStart;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const DevicePoint from = points[i - 1], to = points[i];
        if (pattern.IsSolid()) {
            DrawSolidLine(from, to, colour, pen.op);
        } else if (from != to) {
            const double length = Distance(from, to);
            // The length each pixel stands for, so that slanting lines get dashes as long as level
            // ones: from (0, 0) to (3, 4) it is 5 over 4 pixels, 1.25 each. Segments without
            // length are kept out above, as they would divide 0 by 0.
            const double perPixel = length / std::max(std::abs(double(to.x) - from.x), std::abs(double(to.y) - from.y));
            ForEachLinePixel(from, to, window_, [&](DevicePoint at, std::int64_t step) {
                if (pattern.Inks(travelled + step * perPixel, perPixel)) Ink(at, colour, pen.op);
            });
            travelled += length;
        }
    }
}

void ImageCanvas::DrawPixel(DevicePoint at, Rgb colour, RasterOp op) {
    if (window_.Contains(at)) Ink(at, ToPixel(colour), op);
}

// Both ends must lie in the window, with Copy and no clip. A step up is one row back in memory,
// hence the negative width.
inline void ImageCanvas::CopyWholeThinLine(Pixel* first, int dx, int dy, Pixel colour) {
    if (shortLines_ && ShortLines::Holds(dx, dy)) return shortLines_->Ink(first, dx, dy, colour);
    *InkWholeLine(first, -image_.Width(), dx, dy, colour) = colour;
}

void ImageCanvas::DrawThinLine(DevicePoint from, DevicePoint to, Rgb colour, RasterOp op) {
    const Pixel pixel = ToPixel(colour);
    if (op != RasterOp::Copy || clipMask_ || !(HoldsPoint(window_, from) & HoldsPoint(window_, to)))
        return DrawThinLineInPart(from, to, pixel, op);
    CopyWholeThinLine(&image_.At(from.x, RowOf(from)), to.x - from.x, to.y - from.y, pixel);
}

void ImageCanvas::DrawThinLines(std::span<const ThinLine> lines, Rgb colour, RasterOp op) {
    const Pixel pixel = ToPixel(colour);
    if (op != RasterOp::Copy || clipMask_) {
        for (const auto& [from, to] : lines) DrawThinLineInPart(from, to, pixel, op);
        return;
    }
    const auto inside = [window = window_](DevicePoint p) { return HoldsPoint(window, p); };
    const std::ptrdiff_t width = image_.Width();
    Pixel* const bottomRow = &image_.At(0, image_.Height() - 1);
    for (const auto& [from, to] : lines) {
        if (!inside(from) || !inside(to)) {
            DrawThinLineInPart(from, to, pixel, op);
            continue;
        }
        CopyWholeThinLine(bottomRow - from.y * width + from.x, to.x - from.x, to.y - from.y, pixel);
    }
}

// DrawSolidLine leaves out the end, so it is inked here, once even under Xor; a line without
// length becomes a dot.
void ImageCanvas::DrawThinLineInPart(DevicePoint from, DevicePoint to, Pixel colour, RasterOp op) {
    if (from != to) DrawSolidLine(from, to, colour, op);
    if (window_.Contains(to)) Ink(to, colour, op);
}

void ImageCanvas::FillDisc(DevicePoint centre, int radius, const Brush& brush) {
    QPainterPath disc;
    disc.addEllipse(Areas().Middle(centre), radius, radius);
    Areas().Fill(disc, brush);
}

void ImageCanvas::FillPolygons(std::span<const DeviceContour> contours, const Brush& brush) {
    Areas().Fill(Areas().Area(contours), brush);
}

void ImageCanvas::FillRect(DeviceRect rect, const Brush& brush) {
    // The direct fill below tests no pixel, so the cut to the window has to come first.
    rect = rect.Within(window_);
    if (rect.IsEmpty()) return;
    if (brush.pattern == BrushPattern::Solid && brush.op == RasterOp::Copy && !clipMask_) {
        // One row is filled pixel by pixel, and copied to the others as a block, which takes far fewer moves.
        const int width = rect.right - rect.left;
        Pixel* const first = &image_.At(rect.left, RowOf({rect.left, rect.bottom}));
        std::fill_n(first, width, ToPixel(brush.colour));
        for (int y = rect.bottom + 1; y < rect.top; ++y)
            std::copy_n(first, width, &image_.At(rect.left, RowOf({rect.left, y})));
        return;
    }
    QPainterPath area;
    area.addRect({Areas().Corner({rect.left, rect.top}), Areas().Corner({rect.right, rect.bottom})});
    Areas().Fill(area, brush);
}

void ImageCanvas::DrawImage(const Image& image, const ImagePlacement& placement) {
    // Place divides by the width and height, so an empty image has to stop here.
    if (!image.Pixels().empty()) Areas().Place(image, placement);
}

void ImageCanvas::SetClip(std::span<const DeviceContour> contours) {
    const QPainterPath area = Areas().Area(contours);
    Areas().SetClip(area);
    // The mask is filled by the same painter code from the same path, so that thin lines end where
    // areas do. It covers the whole image, so it stays valid when the window changes.
    AreaPainter(clipMask_.emplace(image_.Width(), image_.Height(), Black)).Fill(area, {.colour = White});
}

void ImageCanvas::ClearClip() {
    Areas().SetClip(std::nullopt);
    clipMask_.reset();
}

DeviceRect ImageCanvas::Confine(DeviceRect rect) {
    // Cut to rows_ and not to the present window, so that a limit can be wider than the one before
    // it: Confinement relies on this to put the old one back.
    rect = rect.Within(rows_);
    if (rect.IsEmpty()) rect = {};
    Areas().Confine(rect);
    return std::exchange(window_, rect);
}

}  // namespace zk
