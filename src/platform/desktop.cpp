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

QString ToQString(std::string_view text) { return QString::fromStdString(ToUtf8(text)); }

std::string FromQString(const QString& text) { return FromUtf8(text.toStdString()); }

QImage ViewAsQImage(const Image& image) {
    return {reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(), QImage::Format_RGB32};
}

}  // namespace zk
