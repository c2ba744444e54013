#include "app/application.h"

#include "app/accessibility_stand_ins.h"

#include "mainwindow/failures.h"
#include "mainwindow/toolbars/deferred_icon.h"
#include "platform/font_outlines.h"
#include "platform/heap_pages.h"

namespace zk {

// Reading the icon finds and loads the plug-in that reads SVG icons, which a start need not wait for: an X11 desktop
// asks for the icon as the first window is made, other desktops take it from the installed desktop file, and a screen
// without a desktop never asks.
QIcon ProgramIcon(const QString& file) {
    return DeferredIcon([file] { return QIcon(file); }, IconPresence::Asked);
}

FontConfigurationFirst::FontConfigurationFirst() {
    BackHeapWithLargePages();
    StartReadingFontConfiguration();
}

FontConfigurationFirst::~FontConfigurationFirst() { WaitForInstalledFonts(); }

Application::Application(int& count, char** arguments) : QApplication(count, arguments) {
    setApplicationName("Zandrik");
    setDesktopFileName("zandrik");
    setWindowIcon(ProgramIcon(applicationDirPath() + "/../share/icons/hicolor/scalable/apps/zandrik.svg"));
    AnswerAccessibilityWithStandIns();
    StartReadingInstalledFonts();
}

// The font database must not be read after the application has gone.
Application::~Application() { WaitForInstalledFonts(); }

bool Application::notify(QObject* target, QEvent* event) {
    try {
        return QApplication::notify(target, event);
    } catch (const std::exception& failure) {
        AppException(failure);
        return true;
    }
}

}  // namespace zk
