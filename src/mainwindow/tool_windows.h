// The bars around the drawings: they dock at the four edges or float, and are found again where they were left.
#pragma once

#include <QMainWindow>
#include <QToolBar>
#include <functional>
#include <string_view>
#include <utility>

#include "mainwindow/menus/menu_texts.h"

namespace zk {

inline constexpr const char* SymbolBrowserName = "TBSymbolBrowser";

// Puts a widget into the toolbar, as its child. QToolBar::addWidget would first take a child out of the toolbar and
// then put it back, which resolves the fonts, palettes and styles of all that it holds twice over. A menu that shows
// what does not fit into the toolbar shows the action.
QAction* AddChildWidget(QToolBar& bar, QWidget& widget);

class ToolWindow : public QToolBar {
public:
    // The saved layout knows it by its name. It belongs to the window that docks it.
    ToolWindow(const char* name, MenuText title, QMainWindow& owner);

    // Makes the one widget that it shows, with the arguments and then the tool window as its parent. Made where it
    // is shown, the content takes its font, palette and style once; a filled widget that is given a parent has them
    // resolved again for everything in it.
    template <class Content, class... Arguments>
    Content& Make(Arguments&&... arguments) {
        auto* content = new Content(std::forward<Arguments>(arguments)..., this);
        content_ = content;
        AddChildWidget(*this, *content);
        return *content;
    }

    // A window that may stay hidden the whole run has its content made by `make`, in the window, when it is first
    // shown or its content is first asked for.
    using MakeContent = std::function<QWidget*(QWidget& window)>;
    void MakeWhenShown(MakeContent make);
    // Of a window that has been given its content in either way.
    QWidget& Content();

    void setVisible(bool visible) override;

protected:
    // A right click on any of them goes back one step, as in the drawing.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MakeContent make_;
    QWidget* content_ = nullptr;
};

// What [Toolbars] says of the frame of every toolbar.
struct ToolbarFrameLook {
    bool dockedCloseButton = true;  // "DockedCloseButton": of toolbars of buttons; floating, every toolbar has one
    bool stretched = true;          // "Stretched": the last toolbar of a docked row fills the row
};

// Gives each toolbar of the window its close button and its length, or brings them up to date. The message and
// error lines cannot be closed.
void FrameToolbars(QMainWindow& window, const ToolbarFrameLook& look);

// Whether [Toolbars] "Locked" fixes a dock: 1 fixes all, and above that 2, 4, 8 and 16 are top, bottom, left and right.
bool IsDockLocked(int lock, Qt::ToolBarArea dock);
void ApplyToolbarLock(QMainWindow& window);

// The main window's own place and size, and those of its tool windows.
void RestoreLayout(QMainWindow& window);
void SaveLayout(const QMainWindow& window);

class TZKIniFile;

// Whether restoring the saved layout (of the toolbars' layout file) may show the dock window of that name, which must
// then be made before it. A dock window made later takes its saved place with QMainWindow::restoreDockWidget. A layout
// saved without the list of the dock windows that it shows may show any.
bool SavedLayoutMayShowDock(const TZKIniFile& layout, std::string_view name);

}  // namespace zk
