// The docked symbol browser: a page of symbol previews from a folder, the drawing or a template. A click places one.
#pragma once

class QWidget;

namespace zk {

// The browser's content, for the main window's tool window; it follows the active drawing by itself.
QWidget* NewSymbolBrowser();

}  // namespace zk
