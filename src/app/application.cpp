#include "app/application.h"

#include <QIcon>

#include "mainwindow/failures.h"

namespace zk {

Application::Application(int& count, char** arguments) : QApplication(count, arguments) {
    setApplicationName("Zandrik");
    setDesktopFileName("zandrik");
    setWindowIcon(QIcon(applicationDirPath() + "/../share/icons/hicolor/scalable/apps/zandrik.svg"));
}

bool Application::notify(QObject* target, QEvent* event) {
    try {
        return QApplication::notify(target, event);
    } catch (const std::exception& failure) {
        AppException(failure);
        return true;
    }
}

}  // namespace zk
