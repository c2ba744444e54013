// render-icons SOURCE TARGET SIZE...: draws each SVG toolbar icon of SOURCE once for each size, as the toolbars would,
// and writes the pictures of a size to TARGET as one pack (mainwindow/toolbars/icon_pack.h), so that a start neither
// parses and draws the SVG nor opens a file for each icon. A drawing that cannot be read is left out, and the program
// draws that icon from its SVG.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mainwindow/toolbars/icon_pack.h"

namespace {

// As the program draws a built-in icon: onto a clear square of the size.
QImage Drawn(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

std::vector<std::byte> PixelsOf(const QImage& drawn) {
    std::vector<std::byte> pixels(static_cast<std::size_t>(drawn.sizeInBytes()));
    std::memcpy(pixels.data(), drawn.constBits(), pixels.size());
    return pixels;
}

// Whole or not at all, so that a failed build leaves no short pack behind.
bool WritePack(const QString& name, const std::vector<std::byte>& pack) {
    QSaveFile file(name);
    const auto bytes = static_cast<qint64>(pack.size());
    return file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(pack.data()), bytes) == bytes &&
           file.commit();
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
    std::vector<int> sizes;
    for (int index = 3; index < argc; ++index) sizes.push_back(std::atoi(argv[index]));
    std::vector<std::vector<zk::PackedIcon>> packs(sizes.size());
    for (const QString& name : source.entryList({"*.svg"}, QDir::Files)) {
        QSvgRenderer drawing(source.filePath(name));
        if (!drawing.isValid()) continue;
        const std::string stem = QFile::encodeName(QFileInfo(name).completeBaseName()).toStdString();
        for (std::size_t size = 0; size < sizes.size(); ++size) {
            packs[size].push_back({stem, PixelsOf(Drawn(drawing, sizes[size]))});
        }
    }
    for (std::size_t size = 0; size < sizes.size(); ++size) {
        const QString file = target.filePath(QString::fromStdString(zk::IconPackName(sizes[size])));
        if (!WritePack(file, zk::WriteIconPack(sizes[size], std::move(packs[size])))) {
            std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(file));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
