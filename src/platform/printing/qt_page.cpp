/*
 * Turns a page's drawing calls into calls on a QPainter. PaintPage lends the painter to a QtPage
 * for one run of the content, which then drives it. The pen stays set on the painter until the
 * next UsePen, while images and clips restore the state they change. RenderPage uses the same path
 * to paint into an Image.
 */
#include "platform/printing/qt_page.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/desktop.h"

namespace zk {
namespace {

QPointF At(DevicePoint p) { return QPoint(p.x, p.y); }

QPolygonF Through(std::span<const DevicePoint> points) {
    QPolygonF line;
    for (const DevicePoint p : points) line << At(p);
    return line;
}

// QPainterPath fills by the odd-even rule unless told otherwise, so a contour inside another cuts
// a hole.
QPainterPath Inside(std::span<const DeviceContour> contours) {
    QPainterPath area;
    for (const DeviceContour& contour : contours) {
        area.addPolygon(Through(contour));
        area.closeSubpath();
    }
    return area;
}

class QtPage final : public PagePainter {
public:
    QtPage(QPainter& painter, double thinnest) : painter_(painter), thinnest_(thinnest) {}

    void UsePen(const PagePen& pen) override {
        // Indexed by the value of LineCap, so the order here must follow that enum.
        constexpr Qt::PenCapStyle Caps[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
        constexpr double Speck = 1e-3;  // Qt would drop a dash without length, caps and all
        const double width = std::max<double>(pen.width, thinnest_);

        QPen made(QColor(ToPixel(pen.colour)), width, Qt::SolidLine, Caps[static_cast<int>(pen.cap)], Qt::RoundJoin);
        QList<qreal> inWidths;
        // Qt counts dashes in pen widths: with a width of 5, a dash of 30 becomes 6, and a start
        // of 15 becomes 3. The widened width must be the divisor, as it is the one Qt multiplies
        // by.
        for (const int length : pen.dashes) inWidths << std::max<double>(length, Speck) / width;
        if (!inWidths.empty()) made.setDashPattern(inWidths);
        if (!inWidths.empty()) made.setDashOffset(pen.dashStart / width);
        painter_.setPen(made);
    }

    void DrawPolyline(std::span<const DevicePoint> points) override {
        if (points.size() == 2 && points[0] == points[1]) return painter_.drawPoint(At(points[0]));
        painter_.drawPolyline(Through(points));
    }

    void Fill(std::span<const DeviceContour> contours, Rgb colour) override {
        painter_.fillPath(Inside(contours), QColor(ToPixel(colour)));
    }

    void DrawImage(const Image& image, const ImagePlacement& placement) override {
        const QPointF top = At(placement.upperLeft);
        const QPointF across = (At(placement.lowerRight) - At(placement.lowerLeft)) / image.Width();
        const QPointF down = (At(placement.lowerLeft) - top) / image.Height();
        painter_.save();
        // Maps image pixels to the page, so a turned or slanted placement works too. With 100
        // pixels across 200 dots, `across` is (2, 0). The last argument combines this with the
        // painter's page transformation instead of replacing it.
        painter_.setTransform({across.x(), across.y(), down.x(), down.y(), top.x(), top.y()}, true);
        painter_.drawImage(0, 0, ViewAsQImage(image));
        painter_.restore();
    }

    void Clipped(std::span<const DeviceContour> contours, FunctionRef<void()> paint) override {
        painter_.save();
        // Intersecting lets a clip within a clip only narrow what shows.
        painter_.setClipPath(Inside(contours), Qt::IntersectClip);
        paint();
        painter_.restore();
    }

private:
    QPainter& painter_;
    double thinnest_;
};

}  // namespace

void PaintPage(QPainter& painter, double thinnest, PageContent content) {
    QtPage page(painter, thinnest);
    content(page);
}

Image RenderPage(DeviceRect part, ImageSize size, PageContent content) {
    Image picture(std::max(size.width, 1), std::max(size.height, 1), {255, 255, 255});
    // An empty part would make the divisions below divide by zero; it gives a white picture.
    if (part.IsEmpty()) return picture;

    const double scaleX = picture.Width() / (double(part.right) - part.left);
    const double scaleY = picture.Height() / (double(part.top) - part.bottom);
    // Wraps the picture's own pixels, so painting fills the picture without a copy.
    QImage target(reinterpret_cast<uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                  QImage::Format_RGB32);
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The part's upper left corner goes to pixel (0, 0), and y is flipped. For x from 100 to 300
    // on 400 pixels the scale is 2, so 100 maps to 0 and 300 to 400.
    painter.setTransform({scaleX, 0, 0, -scaleY, -part.left * scaleX, part.top * scaleY});
    // One pixel in dots: at a scale of 0.1 both ways, pens are at least 10 dots wide.
    PaintPage(painter, 1 / std::max(scaleX, scaleY), content);
    painter.end();
    return picture;
}

}  // namespace zk
