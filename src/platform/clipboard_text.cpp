/*
 * Reads the desktop's clipboard through Qt and converts its text, giving an empty string without a
 * clipboard.
 */
#include "platform/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/desktop.h"

namespace zk {

std::string ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? FromQString(clipboard->text()) : std::string();
}

}  // namespace zk
