#include "widgets/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zk {

WindowRect ToWindowRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

DesktopLayout MeasureDesktop(const QWidget* mainWindow) {
    const QScreen& primary = *QGuiApplication::primaryScreen();
    DesktopLayout desktop{.primaryScreen = ToWindowRect(primary.geometry()),
                          .allScreens = ToWindowRect(primary.virtualGeometry()),
                          .mainWindow = ToWindowRect(mainWindow ? mainWindow->geometry() : primary.geometry())};
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop.workAreas.push_back(ToWindowRect(screen->availableGeometry()));
    }
    return desktop;
}

void RestorePlacement(QWidget& window, std::string_view name, WithSize withSize) {
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QSize needed = window.minimumSizeHint();
    const FormToPlace form{.name = name,
                           .initial = {{.width = window.width(), .height = window.height()}},
                           .neededWidth = needed.width(),
                           .neededHeight = needed.height()};
    const WindowRect bounds = RestoreFormPlacement(form, withSize, MeasureDesktop(window.parentWidget())).bounds;
    window.resize(bounds.width, bounds.height);
    window.move(bounds.left, bounds.top);
}

void SavePlacement(const QWidget& window, std::string_view name, WithSize withSize) {
    SaveFormPlacement(name, {ToWindowRect({window.pos(), window.size()})}, withSize);
}

}  // namespace zk
