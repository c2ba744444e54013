/*
 * Shows a macro's output text in a read-only window of its own. Registering hands the opener to
 * the macro output code, and each call then opens another window without waiting for it to close.
 */
#include "macro/ui/macro_output_window.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "macro/files/macro_output.h"
#include "macro/messages.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr QSize OutputSize{480, 320};

void OpenOutputWindow(std::string_view text) {
    // No parent and no pointer kept: the window frees itself and its children when it is closed,
    // through the attribute below.
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(ToQString(GetMsg(msg::MacroOutputTitle)));
    auto* box = new QPlainTextEdit(window);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setPlainText(ToQString(text));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    window->resize(OutputSize);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.center() - QPoint(OutputSize.width() / 2, OutputSize.height() / 2));
    window->show();
}

}  // namespace

void RegisterMacroOutputWindow() { SetMacroOutputShower(OpenOutputWindow); }

}  // namespace zk
