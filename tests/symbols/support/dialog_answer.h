// Works the next modal dialog once it has opened.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace zk::test {

inline void WhenDialogOpens(std::function<void(QDialog&)> work) {
    QTimer::singleShot(10, [work] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            work(*dialog);
        } else {
            WhenDialogOpens(work);
        }
    });
}

}  // namespace zk::test
