// Input that comes during long work. A key or the wheel may interrupt the work; all else waits until it is done, and
// then arrives in its order, so nothing re-enters the program.
#pragma once

#include <QEvent>
#include <QPointer>
#include <deque>
#include <memory>

#include "base/signal.h"
#include "engine/keys.h"
#include "platform/break_poll.h"
#include "platform/timer.h"

namespace zk {

class Workspace;

class PendingInput {
public:
    explicit PendingInput(Workspace& workspace);

    // The first key that is waiting.
    std::optional<Key> TakeKey();

private:
    struct Held {
        QPointer<QObject> window;
        std::unique_ptr<QEvent> event;
    };

    bool Filter(QObject* target, QEvent* event);
    Break PollUserInput();
    Break BreakFor(const QEvent& event, bool inMainWindow) const;
    bool MustWait(const QObject* window) const;
    void Release();

    Workspace& workspace_;
    std::deque<Held> held_;
    TZKTimer releaseTimer_;
    bool polling_ = false;
    const QEvent* releasing_ = nullptr;
    Break found_ = Break::None;
    BreakSource source_{[this] { return PollUserInput(); }};
    Subscription listening_;
};

}  // namespace zk
