// render-icons SOURCE TARGET SIZE...: draws each SVG toolbar icon of SOURCE once for each size, as the toolbars would,
// and writes it to TARGET as NAME-SIZE.argb, so that a start need not parse and draw the SVG. The file holds the
// picture's pixels as they lie in memory (premultiplied ARGB, this machine's byte order, row after row), so that
// reading one costs no decoding. A picture that could not be written whole is left out, and the program draws that
// icon from its SVG.
#include <QDir>
#include <QFile>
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

bool WritePixels(const QString& name, const QImage& drawn) {
    QFile file(name);
    const auto bytes = static_cast<qint64>(drawn.sizeInBytes());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(drawn.constBits()), bytes) == bytes && file.flush();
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
            const QString file = target.filePath(QString("%1-%2.argb").arg(QFileInfo(name).completeBaseName()).arg(size));
            if (!WritePixels(file, Drawn(drawing, size))) QFile::remove(file);
        }
    }
    return EXIT_SUCCESS;
}
