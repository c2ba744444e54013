/*
 * Turns a SIGTERM into work on the event loop. The signal handler only writes to an eventfd; its
 * notifier starts a repeating timer, which closes one modal dialog at a turn and, when none is
 * active, asks whether the program can end. Apart from that, an exit handler registered at the
 * loop's first turn cuts short an exit made inside the loop.
 */
#include "platform/termination.h"

#include <sys/eventfd.h>

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zk {
namespace {

constexpr std::chrono::milliseconds RetryDelay{50};

int wakeUp = -1;

void OnSignal(int) {
    const int interrupted = errno;
    eventfd_write(wakeUp, 1);
    errno = interrupted;
}

// Run before the objects that were made before the loop's first turn are taken apart, since it was registered after.
void EndAtOnceIfInTheLoop() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread()->loopLevel() == 0) return;
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
}

}  // namespace

void EndAtOnceOnAnExitFromTheLoop() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    QTimer::singleShot(0, qApp, [] { std::atexit(EndAtOnceIfInTheLoop); });
}

void CatchTermination(std::function<bool()> tryToEnd) {
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeUp < 0) return;

    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    auto* attempts = new QTimer(notifier);
    QObject::connect(notifier, &QSocketNotifier::activated, attempts, [=] {
        // Nothing reads the eventfd, so it stays readable; left enabled, the notifier would fire
        // again at every turn of the loop.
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
    // Comes last, so that the handler cannot run before there is a descriptor to write to.
    std::signal(SIGTERM, OnSignal);
}

}  // namespace zk
