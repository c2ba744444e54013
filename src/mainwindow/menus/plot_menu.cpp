/*
 * Builds the menu for a plot frame on a sheet and runs what is chosen in it. OpenPlotMenu asks the
 * finder held by PlotFrameAtCursor for the frame under the cursor, and BuildPlotMenu turns the
 * answer into actions: the frame's name, its pen table and, for a hidden view, a rename item. The
 * actions keep the view's address and kind instead of its record, so RenameDetailAsked reads the
 * view again before it changes anything.
 */
#include "mainwindow/menus/plot_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "mainwindow/menus/popup_messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "plot/layout/sheets.h"
#include "plot/menu/messages.h"
#include "plot/ui/plot_dialogs.h"
#include "widgets/dialogs/name_dialog.h"

namespace zk {
namespace {

// A name that no view may have is explained, and the dialog stays open for another.
void RenameDetailAsked(lgl_addr address) {
    Drawing& drawing = CurrentDrawing();
    const auto view = ReadSavedView(drawing, address);
    if (!view) return;
    // The stored name is trimmed so that the dialog opens with the bare name; AskName then puts
    // the user's answer into the same string.
    std::string name(Trim(view->name.view()));
    const NameQuestion question{.title = msg::RenameDetailTitle,
                                .prompt = msg::NewDetailName,
                                .maxLength = static_cast<int>(MaxViewName),
                                .dropsRefused = false,
                                .mayTake = [](const std::string& typed) {
                                    const Result<> allowed = CheckViewName(typed);
                                    if (!allowed) ShowMsgText(allowed.error().text);
                                    return static_cast<bool>(allowed);
                                }};
    if (!AskName(question, name)) return;
    if (const Result<> renamed = RenameDetail(drawing, address, name); !renamed) {
        return ShowMsgText(renamed.error().text);
    }
    // Reached only after a successful rename, so a cancelled dialog or a refused name leaves no
    // stop point in the journal.
    drawing.Journal().PlaceStopPoint();
}

}  // namespace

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
    // Without this attribute on the view, the line names the drawing's own pen table instead.
    const auto table = AtrFindInChain(*view, "ZK-PLOT_PEN");
    // Says which table the frame plots with, and lets the user choose another.
    QAction* shown = pens->addAction(ToQString(table ? std::string(table->text) : GetMsg(msg::DrawingPenTable)));
    shown->setObjectName("mpltPenTableName");
    QObject::connect(shown, &QAction::triggered, [address = view->addr, kind = view->kind] {
        RunPenTableScalesDialog(CurrentDrawing(), ScaleMode::Views, kind, address);
    });
    if (!view->hidden) return;  // a saved view keeps its name in the view manager
    QAction* rename = menu.addAction(ToQString(GetMsg(msg::RenameDetailItem)));
    rename->setObjectName("mpltRename");
    QObject::connect(rename, &QAction::triggered, [address = view->addr] { RenameDetailAsked(address); });
}

std::function<std::optional<PlotFrameHit>()>& PlotFrameAtCursor() {
    // One finder serves the whole program, and callers assign to it through the returned
    // reference. It starts empty, and calling an empty std::function throws, hence the test in
    // OpenPlotMenu before the call.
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
