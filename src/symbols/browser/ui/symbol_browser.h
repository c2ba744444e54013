// The docked symbol browser: a page of symbol previews from a folder, the drawing or a template. A click places one.
#pragma once

#include <functional>

class QWidget;

namespace zk {

// The browser's content, made in the main window's tool window; it follows the active drawing by itself.
QWidget* NewSymbolBrowser(QWidget& window);

// Shows and hides `window` as the symbol commands ask, and has it open what they name. The window may stay hidden and
// empty the whole run: `made` gives the browser that it shows, and makes it there if it is not made yet.
void ServeSymbolBrowser(QWidget& window, std::function<QWidget&()> made);

}  // namespace zk
