// The program as the desktop sees it.
#pragma once

#include <QApplication>

namespace zk {

class Application : public QApplication {
public:
    // Of the arguments, only Qt's own options are read.
    Application(int& count, char** arguments);

    // No exception gets past it.
    bool notify(QObject* target, QEvent* event) override;
};

}  // namespace zk
