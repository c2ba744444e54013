// The desktop's clipboard: the program's own mark, the texts, and the selection as an SVG and a PNG picture.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include "base/text/messages.h"
#include "platform/desktop.h"
#include "platform/images/svg_pictures.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/clipboard/desktop_picture.h"
#include "symbols/clipboard/emf_reader.h"
#include "symbols/clipboard/messages.h"
#include "symbols/clipboard/paste_formats.h"
#include "symbols/clipboard/svg_reader.h"
#include "widgets/image_save.h"

namespace zk {

namespace {

// An inch is 2540 hundredths of a millimetre and 96 pixels.
constexpr double PixelsPerHundredthMm = 96.0 / 2540;

QString OwnType() { return ToQString(OwnClipType()); }

// Paints the marks with y down, `scale` device units to a hundredth of a millimetre.
void Paint(QPainter& painter, const ClipPicture& picture, double scale) {
    for (const MetafileMark& mark : picture.marks) {
        const QColor colour(mark.colour.red, mark.colour.green, mark.colour.blue);
        // Marks have y at or below 0, running down from the top edge, so negating it gives the
        // painter's y.
        const QPointF from(mark.from.x * scale, -mark.from.y * scale);
        if (mark.kind == MetafileMark::Kind::Fill) {
            QPainterPath path;
            // With the odd-even rule an outline inside another is a hole, whichever way round
            // either of them runs.
            path.setFillRule(Qt::OddEvenFill);
            for (const std::vector<MetafilePoint>& outline : mark.outlines) {
                QPolygonF polygon;
                for (const MetafilePoint p : outline) polygon << QPointF(p.x * scale, -p.y * scale);
                path.addPolygon(polygon);
                path.closeSubpath();
            }
            painter.fillPath(path, colour);
            continue;
        }
        if (mark.kind == MetafileMark::Kind::Pixel) {
            // A mark of one unit would cover about 0.04 of a pixel in the raster picture and all
            // but vanish, so its side is held at 1 or more.
            painter.fillRect(QRectF(from, QSizeF(std::max(scale, 1.0), std::max(scale, 1.0))), colour);
            continue;
        }
        // No line is thinner than a pixel of the raster picture.
        painter.setPen(QPen(colour, std::max(mark.width * scale, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(from, QPointF(mark.to.x * scale, -mark.to.y * scale));
    }
}

// Nothing where the picture cannot be drawn, which leaves the clip its other forms.
std::optional<std::string> Svg(const ClipPicture& picture) {
    // The SVG's units are the metafile's own, so the marks are painted at scale 1.
    constexpr int HundredthsOfAMillimetrePerInch = 2540;
    const auto svg = DrawSvgPicture(
        {.width = picture.width, .height = picture.height, .unitsPerInch = HundredthsOfAMillimetrePerInch},
        [&](QPainter& painter) { Paint(painter, picture, 1); });
    return svg ? *svg : std::nullopt;
}

QImage Png(const ClipPicture& picture) {
    // Held at 1 pixel or more, since a width of 10 units is 0.38 of a pixel and would round to 0,
    // which makes a null image.
    QImage image(std::max(1, static_cast<int>(std::lround(picture.width * PixelsPerHundredthMm))),
                 std::max(1, static_cast<int>(std::lround(picture.height * PixelsPerHundredthMm))),
                 QImage::Format_ARGB32);
    constexpr int DotsPerMetre = 3780;  // 96 to the inch
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    // A new QImage has undefined contents, so it is filled before anything is painted on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, picture, PixelsPerHundredthMm);
    return image;
}

}  // namespace

// Offers one clip in several forms at once, and the receiving program takes the one it
// understands. The mark is always set; texts and pictures only where the clip has them.
void PutOnDesktopClipboard(const DesktopClip& clip) {
    auto* data = new QMimeData;
    // The mark is the clip file's path, a line break and the counter; OwnClipOnDesktop reads back
    // the first line alone.
    data->setData(OwnType(), (ToQString(clip.file.string()) + "\n" + QString::number(clip.counter)).toUtf8());
    if (!clip.texts.empty()) {
        std::string text;
        // The separator goes before a line once there is text, so "a" and "b" give "a\r\nb" with
        // no break at the end.
        for (const std::string& line : clip.texts) text += (text.empty() ? "" : "\r\n") + line;
        data->setText(ToQString(text));
    }
    if (clip.picture) {
        const std::vector<std::byte>& emf = clip.picture->metafile;
        data->setData(QStringLiteral("image/emf"),
                      QByteArray(reinterpret_cast<const char*>(emf.data()), static_cast<qsizetype>(emf.size())));
        if (const auto svg = Svg(*clip.picture))
            data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(*svg));
        // Qt lists image data set this way as application/x-qt-image, which MimeFormats has a row
        // for.
        if (clip.picture->bitmap) data->setImageData(Png(*clip.picture));
    }
    // The clipboard takes ownership of data, which is why it is not deleted here, and drops what
    // it held before.
    QApplication::clipboard()->setMimeData(data);
}

std::optional<FilePath> OwnClipOnDesktop() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Without the mark the content comes from another program, or the clipboard is empty.
    if (!data || !data->hasFormat(OwnType())) return std::nullopt;
    const QString mark = QString::fromUtf8(data->data(OwnType()));
    return FilePath(FromQString(mark.section('\n', 0, 0)));
}

std::vector<std::string> DesktopClipTypes() {
    std::vector<std::string> types;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return types;
    for (const QString& type : data->formats()) types.push_back(FromQString(type));
    return types;
}

std::optional<FilePath> SaveClipboardBitmap() {
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull()) return std::nullopt;
    return RunImageSaveDialog(image, FilePath(GetMsg(msg::PastedPictureName)));
}

// Reads the first type on offer that is of the wanted kind. Only metafiles and SVG pictures have a
// reader here; for the other kinds the loop ends with nothing.
std::optional<Picture> DesktopPicture(PasteFormat format) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data) return std::nullopt;
    for (const QString& type : data->formats()) {
        // Types are classified one at a time, because in a full list the program's own type would
        // hide the others.
        const std::vector<PasteFormat> kind = PasteableFormats({FromQString(type)});
        if (kind.empty() || kind.front() != format) continue;
        const QByteArray bytes = data->data(type);
        if (format == PasteFormat::Metafile) {
            // The first match decides: if it cannot be read, later types of the same kind are not
            // tried. The span views the local bytes, while the returned Picture holds its own
            // points and strings.
            return ReadEmf(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
        }
        if (format == PasteFormat::Drawing) return ReadSvg(std::string_view(bytes.constData(), bytes.size()));
    }
    return std::nullopt;
}

}  // namespace zk
