#include "mainwindow/toolbars/made_when_shown.h"

#include <QMainWindow>
#include <QToolButton>
#include <utility>

#include "mainwindow/toolbars/messages.h"
#include "platform/desktop.h"

namespace zk {

MadeWhenShown::MadeWhenShown(const QString& title, QMainWindow& window) : QToolBar(title, &window) {}

// The rows that the content brings have chevrons of their own, which the toolbar had not when it came.
void MadeWhenShown::MakeContent() {
    if (std::exchange(made_, true)) return;
    Fill();
    HintChevrons(*this);
}

void MadeWhenShown::showEvent(QShowEvent* event) {
    MakeContent();
    QToolBar::showEvent(event);
}

void HintChevrons(QToolBar& toolbar) {
    for (QToolButton* chevron : toolbar.findChildren<QToolButton*>("qt_toolbar_ext_button"))
        chevron->setToolTip(ToQString(GetMsg(msg::ChevronHint)));
}

void MakeShownToolbars(QMainWindow& window) {
    for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        auto* toolbar = dynamic_cast<MadeWhenShown*>(bar);
        if (toolbar && toolbar->isVisibleTo(&window)) toolbar->MakeContent();
    }
}

}  // namespace zk
