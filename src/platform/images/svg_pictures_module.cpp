// The SVG module: Qt's SVG generator and renderer, for the pictures of svg_pictures.h.
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "platform/images/svg_pictures.h"

// `bytes` is assigned only on success, so it keeps what it held when false is returned.
extern "C" __attribute__((visibility("default"))) bool ZkDrawSvgPicture(const zk::SvgSheet* sheet,
                                                                        const std::function<void(QPainter&)>* paint,
                                                                        std::string* bytes) {
    QBuffer content;
    QSvgGenerator svg;
    svg.setOutputDevice(&content);
    const QSize size(sheet->width, sheet->height);
    svg.setSize(size);
    // View box and size agree, so one painter unit is one sheet unit: 720 units at 72 per inch
    // come out 10 inches wide.
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(sheet->unitsPerInch);
    if (sheet->title) svg.setTitle(*sheet->title);

    QPainter painter;
    if (!painter.begin(&svg)) return false;
    (*paint)(painter);
    // The generator completes its document as the painter ends, so `content` is read only after
    // this.
    if (!painter.end()) return false;
    *bytes = content.data().toStdString();
    return true;
}

extern "C" __attribute__((visibility("default"))) bool ZkDrawSvgFile(const QString* file, QPainter* painter) {
    QSvgRenderer drawing(*file);
    // Checked before drawing, so a file that cannot be read leaves the painter untouched.
    if (!drawing.isValid()) return false;
    drawing.render(painter);
    return true;
}
