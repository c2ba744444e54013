/*
 * Passes a user's change on to the control's handler and its dialog, and runs Reload or Commit
 * over the bound controls inside a widget.
 */
#include "widgets/controls/bound.h"

#include <QPointer>

#include "widgets/dialog.h"

namespace zk {
namespace {

// A handler may delete controls that are yet to come.
void ForEachControl(QWidget& parent, void (BoundControl::*operation)()) {
    const QList<QWidget*> children = parent.findChildren<QWidget*>();
    // A child deleted on the way leaves a null pointer, which the cast passes on and the test
    // skips.
    for (const QPointer<QWidget>& child : QList<QPointer<QWidget>>(children.begin(), children.end())) {
        if (auto* control = dynamic_cast<BoundControl*>(child.data())) (control->*operation)();
    }
}

}  // namespace

void BoundControl::ReportChange() {
    // Looked up before the handler runs.
    auto* dialog = dynamic_cast<Dialog*>(dynamic_cast<QWidget&>(*this).window());
    if (onChange) onChange();
    if (dialog) dialog->Changed();
}

void ReloadControls(QWidget& parent) { ForEachControl(parent, &BoundControl::Reload); }
void CommitControls(QWidget& parent) { ForEachControl(parent, &BoundControl::Commit); }

}  // namespace zk
