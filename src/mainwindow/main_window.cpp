#include "mainwindow/main_window.h"

#include <QMdiArea>
#include <QScreen>

#include "platform/desktop.h"

namespace zk {

TfVastel::TfVastel() {
    constexpr double ShareOfScreen = 0.8;
    setWindowTitle(ToQString(ProgramTitle));
    setCentralWidget(new QMdiArea);
    resize(screen()->availableSize() * ShareOfScreen);
}

}  // namespace zk
