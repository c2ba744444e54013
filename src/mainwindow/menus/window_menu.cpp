#include <algorithm>

#include <QMdiSubWindow>
#include <QStyle>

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

// Each window one title bar below and to the right of the one behind it, the one in front last, and all of one size:
// the area less the steps of a stack. A stack goes no deeper than leaves each window two thirds of the area; the
// windows beyond begin a stack again. The toolkit's own cascade gives each window the size that it asks for, which
// for a drawing is a few grid squares.
void Cascade(QMdiArea& area) {
    const QList<QMdiSubWindow*> frames = area.subWindowList(QMdiArea::StackingOrder);
    if (frames.isEmpty()) return;
    const QStyle& style = *frames.front()->style();
    const int step = std::max(style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frames.front()) +
                                  style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frames.front()),
                              1);
    const QSize free = area.viewport()->size();
    const int deepest = std::max(std::min(free.width(), free.height()) / 3 / step, 0) + 1;
    const int depth = std::min(static_cast<int>(frames.size()), deepest);
    const QSize size(free.width() - (depth - 1) * step, free.height() - (depth - 1) * step);
    for (int i = 0; i < frames.size(); ++i) {
        const int place = i % depth;
        frames[i]->showNormal();
        frames[i]->setGeometry(QRect(QPoint(place * step, place * step), size));
        frames[i]->raise();
    }
}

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
        item("mWindowCascade", mnu::Cascade, Cascade),
        Separator(),
        item("mWindowNext", mnu::NextWindow, &QMdiArea::activateNextSubWindow),
        item("mWindowPrevious", mnu::PreviousWindow, &QMdiArea::activatePreviousSubWindow),
        Separator(),
    };
    return {.name = "mWindow", .text = mnu::Window, .items = std::move(items), .entries = DrawingEntries};
}

}  // namespace zk
