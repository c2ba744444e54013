// The desktop's clipboard: the program's own mark, the texts, and the selection as an SVG and a PNG picture.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "display/dispatch/draw_ent.h"
#include "geometry/box.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/search/search.h"
#include "platform/desktop.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/clipboard/desktop_picture.h"
#include "symbols/clipboard/emf_reader.h"
#include "symbols/clipboard/paste_formats.h"
#include "symbols/clipboard/svg_reader.h"

namespace zk {

namespace {

const QString OwnType = QString::fromLatin1(OwnClipMimeType);
constexpr double HundredthsOfMmPerUnit = 25.4 / 32 * 100;  // a unit is 1/32 inch
constexpr double PixelsPerUnit = 96.0 / 32;                // at 96 dots per inch
constexpr double MostPixels = 4000;
constexpr double MarginShare = 0.025;

struct ColouredSegment {
    Point from, to;
    int colour;
};

class SegmentSink final : public PipeSink {
public:
    void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode,
                    Drawing&) override {
        segments.push_back({xform_pnt(from, xform), xform_pnt(to, xform), pen.colour});
    }

    std::vector<ColouredSegment> segments;
};

std::vector<ColouredSegment> Segments(const TModeRec& selection) {
    DrawPipe pipe = pipe_initplain(*selection.drawing);
    pipe.lineTypesOn = false;
    SegmentSink sink;
    const Matrix identity;
    for (const TEntityRec& ent : Entities(selection)) draw_ent({pipe, DrawMode::Unlisted, identity, sink}, ent);
    return std::move(sink.segments);
}

// White would vanish on paper, so it is drawn black.
QColor PenColour(int colour) {
    const Rgb rgb = ThePalette().ColorNumToRGB(colour);
    const QColor drawn(rgb.red, rgb.green, rgb.blue);
    return drawn == Qt::white ? QColor(Qt::black) : drawn;
}

// Draws the segments with y up, the lower corner of the box at the margin, `scale` device units to a unit.
void Paint(QPainter& painter, const std::vector<ColouredSegment>& segments, const Box& box, double scale,
           double margin) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double top = box.max.y;
    for (const ColouredSegment& segment : segments) {
        painter.setPen(QPen(PenColour(segment.colour), 0));
        const auto at = [&](Point p) {
            return QPointF((p.x - box.min.x) * scale + margin, (top - p.y) * scale + margin);
        };
        painter.drawLine(at(segment.from), at(segment.to));
    }
}

QByteArray Svg(const std::vector<ColouredSegment>& segments, const Box& box) {
    const double width = (box.max.x - box.min.x) * HundredthsOfMmPerUnit;
    const double height = (box.max.y - box.min.y) * HundredthsOfMmPerUnit;
    const double margin = std::round(std::max(width, height) * MarginShare);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const QSize size(static_cast<int>(std::round(width + 2 * margin)) + 1,
                     static_cast<int>(std::round(height + 2 * margin)) + 1);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(2540);  // a hundredth of a millimetre a unit
    QPainter painter(&svg);
    Paint(painter, segments, box, HundredthsOfMmPerUnit, margin);
    painter.end();
    return bytes;
}

QImage Png(const std::vector<ColouredSegment>& segments, const Box& box) {
    const double width = box.max.x - box.min.x;
    const double height = box.max.y - box.min.y;
    double scale = PixelsPerUnit;
    if (std::max(width, height) * scale > MostPixels) scale = MostPixels / std::max(width, height);
    const double margin = std::round(std::max(width, height) * scale * MarginShare);
    QImage image(static_cast<int>(width * scale + 2 * margin) + 1, static_cast<int>(height * scale + 2 * margin) + 1,
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, segments, box, scale, margin);
    return image;
}

}  // namespace

void PutOnDesktopClipboard(const DesktopClip& clip) {
    auto* data = new QMimeData;
    data->setData(OwnType, (ToQString(clip.file.string()) + "\n" + QString::number(clip.counter)).toUtf8());
    if (!clip.texts.empty()) {
        std::string text;
        for (const std::string& line : clip.texts) text += (text.empty() ? "" : "\r\n") + line;
        data->setText(ToQString(text));
    }
    const std::vector<ColouredSegment> segments = Segments(clip.selection);
    if (!segments.empty()) {
        Box box{segments.front().from, segments.front().from};
        for (const ColouredSegment& segment : segments) {
            for (const Point p : {segment.from, segment.to}) {
                box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), 0};
                box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), 0};
            }
        }
        data->setData(QStringLiteral("image/svg+xml"), Svg(segments, box));
        data->setImageData(Png(segments, box));
    }
    QApplication::clipboard()->setMimeData(data);
}

std::optional<FilePath> OwnClipOnDesktop() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(OwnType)) return std::nullopt;
    const QString mark = QString::fromUtf8(data->data(OwnType));
    return FilePath(FromQString(mark.section('\n', 0, 0)));
}

std::vector<std::string> DesktopClipTypes() {
    std::vector<std::string> types;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return types;
    for (const QString& type : data->formats()) types.push_back(FromQString(type));
    return types;
}

std::optional<Picture> DesktopPicture(PasteFormat format) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return std::nullopt;
    for (const QString& type : data->formats()) {
        const std::vector<PasteFormat> kind = PasteableFormats({FromQString(type)});
        if (kind.empty() || kind.front() != format) continue;
        const QByteArray bytes = data->data(type);
        if (format == PasteFormat::Metafile) {
            return ReadEmf(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
        }
        if (format == PasteFormat::Drawing) return ReadSvg(std::string_view(bytes.constData(), bytes.size()));
    }
    return std::nullopt;
}

}  // namespace zk
