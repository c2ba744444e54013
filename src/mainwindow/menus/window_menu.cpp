#include <QMdiSubWindow>

#include "fileio/documents.h"
#include "kernel/records/drawing.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"
#include "mainwindow/workspace.h"

namespace zk {
namespace {

// Horizontal tiles lie one above the other.
void Tile(QMdiArea& area, Qt::Orientation orientation) {
    const QList<QMdiSubWindow*> frames = area.subWindowList();
    const int width = area.viewport()->width(), height = area.viewport()->height();
    const int count = static_cast<int>(frames.size());
    for (int i = 0; i < count; ++i) {
        frames[i]->showNormal();
        frames[i]->setGeometry(orientation == Qt::Horizontal ? QRect(0, i * height / count, width, height / count)
                                                             : QRect(i * width / count, 0, width / count, height));
    }
}

void TileHorizontally(QMdiArea& area) { Tile(area, Qt::Horizontal); }
void TileVertically(QMdiArea& area) { Tile(area, Qt::Vertical); }

std::vector<FileEntry> DrawingEntries() {
    std::vector<FileEntry> entries;
    for (Drawing* drawing : OpenDrawings()) {
        const auto activate = [name = drawing->Path()] {
            if (Drawing* open = FindOpenDrawing(name)) ActivateDrawing(open);
        };
        entries.push_back(
            {.name = drawing->Path().filename(), .click = activate, .checked = drawing == FindCurrentDrawing()});
    }
    return entries;
}

}  // namespace

MenuItem WindowMenu(TfVastel& window) {
    const auto item = [&window](std::string_view name, MenuText text, std::function<void(QMdiArea&)> act) {
        return MenuItem{name, text, [&window, act] { act(window.Drawings()); }}.EnabledWhen(
            [] { return OpenDrawings().size() > 1; });
    };
    std::vector<MenuItem> items{
        item("mWindowTileH", mnu::TileHorizontally, TileHorizontally),
        item("mWindowTileV", mnu::TileVertically, TileVertically),
        item("mWindowCascade", mnu::Cascade, &QMdiArea::cascadeSubWindows),
        Separator(),
        item("mWindowNext", mnu::NextWindow, &QMdiArea::activateNextSubWindow),
        item("mWindowPrevious", mnu::PreviousWindow, &QMdiArea::activatePreviousSubWindow),
        Separator(),
    };
    return {.name = "mWindow", .text = mnu::Window, .items = std::move(items), .entries = DrawingEntries};
}

}  // namespace zk
