/*
 * Cuts a text at its first bar into caption and keys and sets both on an action: one letter, in
 * either case, means Ctrl with that letter, and longer keys are read as portable text.
 */
#include "mainwindow/menus/menu_caption.h"

#include <QAction>
#include <QKeySequence>

#include "platform/desktop.h"

namespace zk {

void SetMenuItemCaption(QAction& item, std::string_view text) {
    const std::size_t bar = text.find('|');
    item.setText(ToQString(text.substr(0, bar)));
    if (bar == std::string_view::npos) return;
    const QString keys = ToQString(text.substr(bar + 1));
    if (keys.isEmpty()) return;
    if (keys.size() == 1) {
        item.setShortcut(QKeySequence(Qt::CTRL | QKeySequence(keys.toUpper())[0].key()));
    } else {
        item.setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
    }
}

}  // namespace zk
