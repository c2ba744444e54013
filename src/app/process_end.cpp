/*
 * Ends the process at once unless a full teardown still has work to do.
 */
#include "app/process_end.h"

#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <iostream>

#include "fileio/documents.h"

namespace zk {
namespace {

bool HoldsClipboard() {
    const QClipboard* clipboard = QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    return clipboard && (clipboard->ownsClipboard() || clipboard->ownsSelection());
}

}  // namespace

void EndProcessQuickly(int exitCode) {
    if (LookingForLeaks || !OpenDrawings().empty() || HoldsClipboard()) return;
    // _exit writes out no buffers. The C++ streams go first, since they may pass their text on to
    // C's.
    std::cout.flush();
    std::clog.flush();
    std::fflush(nullptr);
    _exit(exitCode);
}

}  // namespace zk
