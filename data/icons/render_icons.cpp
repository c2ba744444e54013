// render-icons SOURCE TARGET SIZE...: draws each SVG toolbar icon of SOURCE once for each size, as the toolbars would,
// and writes it to TARGET as NAME-SIZE.png, so that a start need not parse and draw the SVG. A picture that would not
// read back to the very same pixels is left out, and the program draws that icon from its SVG.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

// As the program draws a built-in icon: onto a clear square of the size.
QImage Drawn(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

bool ReadsBackAs(const QString& file, const QImage& drawn) {
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied) == drawn;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fputs("Usage: render-icons SOURCE TARGET SIZE...\n", stderr);
        return EXIT_FAILURE;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir target(QString::fromLocal8Bit(argv[2]));
    if (!target.mkpath(".")) {
        std::fprintf(stderr, "render-icons: cannot make %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    for (const QString& name : source.entryList({"*.svg"}, QDir::Files)) {
        QSvgRenderer drawing(source.filePath(name));
        if (!drawing.isValid()) continue;
        for (int index = 3; index < argc; ++index) {
            const int size = std::atoi(argv[index]);
            const QString file = target.filePath(QString("%1-%2.png").arg(QFileInfo(name).completeBaseName()).arg(size));
            const QImage drawn = Drawn(drawing, size);
            if (!drawn.save(file, "PNG") || !ReadsBackAs(file, drawn)) QFile::remove(file);
        }
    }
    return EXIT_SUCCESS;
}
