/*
 * Holds the SVG writing and drawing of the platform against Qt's own classes. For writing,
 * DrawFigures paints the same figures through DrawSvgPicture and through a QSvgGenerator, and the
 * two texts must match exactly. For drawing, a small SVG file goes onto one image through
 * DrawSvgFile and onto another through QSvgRenderer, and the pixels must match.
 */
#include "platform/images/svg_pictures.h"

#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "support/temp_dir.h"

namespace zk {
namespace {

void DrawFigures(QPainter& painter) {
    painter.setPen(QPen(Qt::red, 3));
    painter.drawLine(QPointF(10, 20), QPointF(300, 150));
    painter.fillRect(QRectF(40, 40, 120, 60), QColor(0, 128, 255));
    QPainterPath path;
    path.moveTo(5, 5);
    path.cubicTo(50, 0, 80, 90, 200, 100);
    painter.drawPath(path);
}

// What Qt's own generator writes for the same sheet and the same painting.
std::string GeneratorsPicture(const SvgSheet& sheet) {
    QBuffer content;
    QSvgGenerator svg;
    svg.setOutputDevice(&content);
    const QSize size(sheet.width, sheet.height);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(sheet.unitsPerInch);
    if (sheet.title) svg.setTitle(*sheet.title);
    QPainter painter(&svg);
    DrawFigures(painter);
    // The generator writes the document to its device when painting ends, so the buffer can be
    // read only after this.
    painter.end();
    return content.data().toStdString();
}

TEST(SvgPictures, AreWhatQtsGeneratorWritesForTheSameSheet) {
    const QString title = QStringLiteral("Ground floor.qaf");
    // The sheets differ in scale and title: 400 units at 2540 per inch are 4 mm, and 1700 by 2200
    // at 200 per inch are 8.5 by 11 inches.
    for (const SvgSheet& sheet : {SvgSheet{.width = 400, .height = 300, .unitsPerInch = 2540},
                                  SvgSheet{.width = 1700, .height = 2200, .unitsPerInch = 200, .title = &title}}) {
        const Result<std::optional<std::string>> drawn = DrawSvgPicture(sheet, DrawFigures);
        ASSERT_TRUE(drawn) << drawn.error().text;
        ASSERT_TRUE(*drawn);
        EXPECT_EQ(**drawn, GeneratorsPicture(sheet)) << sheet.width;
    }
}

TEST(SvgPictures, DrawAFileAsQtsRendererDrawsIt) {
    const test::TempDir folder;
    const QString file = QString::fromStdString(folder
                                                    .Write("door.svg", R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">
  <rect x="4" y="2" width="16" height="20" fill="none" stroke="#204080" stroke-width="2"/>
  <circle cx="16" cy="12" r="1.5" fill="#c04000"/>
</svg>)svg")
                                                    .native());
    const auto blank = [] {
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized pixels, so without the fill two images could differ
        // where nothing was drawn.
        image.fill(Qt::transparent);
        return image;
    };

    QImage drawn = blank();
    QPainter onto(&drawn);
    ASSERT_TRUE(DrawSvgFile(file, onto));
    onto.end();
    QImage rendered = blank();
    QPainter painter(&rendered);
    QSvgRenderer(file).render(&painter);
    painter.end();
    EXPECT_EQ(drawn, rendered);
    // Two images left blank would be equal too, so this shows that something was drawn.
    EXPECT_NE(drawn, blank());

    QImage untouched = blank();
    QPainter notADrawing(&untouched);
    // One file exists but holds no SVG, the other does not exist; both must be reported as not
    // drawn.
    EXPECT_FALSE(DrawSvgFile(QString::fromStdString(folder.Write("door.png", "not a drawing").native()), notADrawing));
    EXPECT_FALSE(DrawSvgFile(QString::fromStdString((folder / "missing.svg").native()), notADrawing));
}

}  // namespace
}  // namespace zk
