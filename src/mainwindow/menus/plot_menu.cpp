#include "mainwindow/menus/plot_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "base/text/lines.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "mainwindow/menus/popup_messages.h"
#include "platform/desktop.h"
#include "plot/ui/plot_dialogs.h"

namespace zk {

void BuildPlotMenu(QMenu& menu, const std::optional<PlotFrameHit>& frame) {
    menu.clear();
    if (!frame) return;
    QAction* name = menu.addAction(ToQString(frame->name));
    name->setObjectName("mpltname");
    menu.addSeparator();

    const auto view = ReadSavedView(CurrentDrawing(), frame->view);
    if (!view) return;
    QMenu* pens = menu.addMenu(ToQString(GetMsg(msg::PlotPenTable)));
    pens->menuAction()->setObjectName("mpltPenTable");
    const auto table = AtrFindInChain(*view, "ZK-PLOT_PEN");
    // Says which table the frame plots with, and lets the user choose another.
    QAction* shown = pens->addAction(ToQString(table ? std::string(table->text) : GetMsg(msg::DrawingPenTable)));
    shown->setObjectName("mpltPenTableName");
    QObject::connect(shown, &QAction::triggered, [address = view->addr, kind = view->kind] {
        RunPenTableScalesDialog(CurrentDrawing(), ScaleMode::Views, kind, address);
    });
}

std::function<std::optional<PlotFrameHit>()>& PlotFrameAtCursor() {
    static std::function<std::optional<PlotFrameHit>()> finder;
    return finder;
}

void OpenPlotMenu() {
    if (!PlotFrameAtCursor()) return NotAvailable(GetMsg(msg::NoEntityMenuForPlots));
    QMenu menu;
    BuildPlotMenu(menu, PlotFrameAtCursor()());
    if (!menu.isEmpty()) menu.exec(QCursor::pos());
}

}  // namespace zk
