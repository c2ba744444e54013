#include "app/application.h"

#include <QIconEngine>
#include <optional>

#include "mainwindow/failures.h"

namespace zk {
namespace {

// The program's icon, read from its SVG when it is first asked for. Reading it finds and loads the plug-in that reads
// SVG icons, which a start need not wait for: an X11 desktop asks for the icon as the first window is made, other
// desktops take it from the installed desktop file, and a screen without a desktop never asks.
class ProgramIconEngine final : public QIconEngine {
public:
    explicit ProgramIconEngine(QString file) : file_(std::move(file)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Loaded().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    bool isNull() override { return Loaded().isNull(); }
    QString key() const override { return QStringLiteral("zk-program"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    const QIcon& Loaded() {
        if (!icon_) icon_ = QIcon(file_);
        return *icon_;
    }

    QString file_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon ProgramIcon(const QString& file) { return QIcon(new ProgramIconEngine(file)); }

Application::Application(int& count, char** arguments) : QApplication(count, arguments) {
    setApplicationName("Zandrik");
    setDesktopFileName("zandrik");
    setWindowIcon(ProgramIcon(applicationDirPath() + "/../share/icons/hicolor/scalable/apps/zandrik.svg"));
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
