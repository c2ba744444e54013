/*
 * Draws a short text with Qt and copies the pixels into the program's own Image, and reads the
 * button colour from the palette.
 */
#include "macro/ui/screen_cells.h"

#include <algorithm>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "platform/desktop.h"

namespace zk {
namespace {

// Leaves a pixel above and below the letters in a cell 14 pixels high.
constexpr int LetterPixels = 11;
// The letters keep clear of the cell's left edge.
constexpr int TextIndent = 2;

}  // namespace

// Without a desktop, or with an empty size, the result is just the paper colour, and no Qt font or
// painter is touched.
Image ScreenCellPicture(std::string_view text, Rgb ink, Rgb paper, int width, int height) {
    Image picture(width, height, paper);
    if (!HasDesktop() || width <= 0 || height <= 0) return picture;
    QImage drawn(width, height, QImage::Format_RGB32);
    drawn.fill(QColor(paper.red, paper.green, paper.blue));
    QPainter painter(&drawn);
    QFont font = QApplication::font();
    font.setPixelSize(LetterPixels);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(ink.red, ink.green, ink.blue));
    painter.drawText(QRect(TextIndent, 0, width - TextIndent, height),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ToQString(text));
    // The painter has to finish before the pixels are read.
    painter.end();
    for (int row = 0; row < height; ++row) {
        // Relies on Pixel having the same 32-bit layout as Format_RGB32. Copying row by row keeps
        // it independent of how QImage spaces its lines.
        const auto* line = reinterpret_cast<const Pixel*>(drawn.constScanLine(row));
        std::copy_n(line, width, &picture.At(0, row));
    }
    return picture;
}

Rgb ScreenCellBackground() {
    const QColor button = QApplication::palette().color(QPalette::Button);
    return {static_cast<std::uint8_t>(button.red()), static_cast<std::uint8_t>(button.green()),
            static_cast<std::uint8_t>(button.blue())};
}

}  // namespace zk
