#include "mainwindow/toolbars/made_when_shown.h"

#include <QMainWindow>
#include <QToolButton>
#include <utility>

#include "mainwindow/toolbars/messages.h"
#include "platform/desktop.h"

namespace zk {

MadeWhenShown::MadeWhenShown(const QString& title, QMainWindow& window) : PaintedToolbar(title, &window) {}

// The rows that the content brings have chevrons of their own, which the toolbar had not when it came. A toolbar that
// is filled before it is first shown has them all hinted by its window when it is polished.
void MadeWhenShown::MakeContent() {
    if (std::exchange(made_, true)) return;
    Fill();
    if (testAttribute(Qt::WA_WState_Polished)) HintChevrons(*this);
}

void MadeWhenShown::showEvent(QShowEvent* event) {
    MakeContent();
    PaintedToolbar::showEvent(event);
}

void HintChevrons(QToolBar& toolbar) {
    const QString hint = ToQString(GetMsg(msg::ChevronHint));
    for (QToolButton* chevron : toolbar.findChildren<QToolButton*>("qt_toolbar_ext_button")) {
        if (chevron->toolTip() != hint) chevron->setToolTip(hint);
    }
}

void MakeShownToolbars(QMainWindow& window) {
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        auto* toolbar = dynamic_cast<MadeWhenShown*>(bar);
        if (toolbar && toolbar->isVisibleTo(&window)) toolbar->MakeContent();
    }
}

}  // namespace zk
