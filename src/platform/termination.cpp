#include "platform/termination.h"

#include <sys/eventfd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace zk {
namespace {

constexpr std::chrono::milliseconds RetryDelay{50};

int wakeUp = -1;

void OnSignal(int) {
    const int interrupted = errno;
    eventfd_write(wakeUp, 1);
    errno = interrupted;
}

}  // namespace

void CatchTermination(std::function<bool()> tryToEnd) {
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeUp < 0) return;

    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    auto* attempts = new QTimer(notifier);
    QObject::connect(notifier, &QSocketNotifier::activated, attempts, [=] {
        notifier->setEnabled(false);
        attempts->start(RetryDelay);
    });
    QObject::connect(attempts, &QTimer::timeout, [attempts, tryToEnd = std::move(tryToEnd)] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->close();
        } else if (tryToEnd()) {
            attempts->stop();
        }
    });
    std::signal(SIGTERM, OnSignal);
}

}  // namespace zk
