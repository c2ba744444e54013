// The drafting program.
#include <QApplication>
#include <QIcon>
#include <cstdlib>

#include "app/startup.h"
#include "mainwindow/main_window.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName(zk::ToQString(zk::ProgramTitle));
    QApplication::setDesktopFileName("zandrik");
    QApplication::setWindowIcon(
        QIcon(QApplication::applicationDirPath() + "/../share/icons/hicolor/scalable/apps/zandrik.svg"));
    if (!zk::RunStartupChecks()) return EXIT_FAILURE;

    zk::TfVastel window;
    window.show();
    return QApplication::exec();
}
