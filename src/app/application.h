// The program as the desktop sees it.
#pragma once

#include <QApplication>
#include <QIcon>

namespace zk {

// The program's icon from its SVG file, which is read when the icon is first asked for.
QIcon ProgramIcon(const QString& file);

// A base made before the application, so that the heap has asked for large pages before Qt allocates, and the
// desktop's font configuration is read while Qt starts.
class FontConfigurationFirst {
protected:
    FontConfigurationFirst();
    ~FontConfigurationFirst();
};

class Application : private FontConfigurationFirst, public QApplication {
public:
    // Of the arguments, only Qt's own options are read.
    Application(int& count, char** arguments);
    ~Application() override;

    // No exception gets past it.
    bool notify(QObject* target, QEvent* event) override;
};

}  // namespace zk
