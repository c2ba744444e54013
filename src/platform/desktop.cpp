#include "platform/desktop.h"

#include <QApplication>
#include <QImage>

#include "base/text/code_page.h"
#include "platform/boxes.h"
#include "platform/canvas/image.h"

namespace zk {

bool HasDesktop() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void Beep() {
    if (HasDesktop()) QApplication::beep();
}

bool ModalWindowShown() { return IsBoxOpen() || (HasDesktop() && QApplication::activeModalWidget()); }

// Every character of the code page is one unit of UTF-16, so the text is converted in one pass, into its final place.
QString ToQString(std::string_view text) {
    QString converted(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* unit = converted.data();
    for (const char c : text) *unit++ = QChar(static_cast<char16_t>(ToUnicode(c)));
    return converted;
}

std::string FromQString(const QString& text) { return FromUtf8(text.toStdString()); }

QImage ViewAsQImage(const Image& image) {
    return {reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(), QImage::Format_RGB32};
}

}  // namespace zk
