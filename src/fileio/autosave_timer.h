// Autosaves a drawing at its interval, at the first moment when nothing is half done: no command is working, nothing
// is being imported or exported, and no dialog is waiting for an answer.
#pragma once

#include "base/signal.h"
#include "platform/timer.h"

namespace zk {

class Drawing;

// A drawing that is not the current one is autosaved once more, and then waits until it is activated.
class AutosaveTimer : Pinned {
public:
    explicit AutosaveTimer(Drawing& drawing, std::unique_ptr<Alarm> alarm = MakeDesktopAlarm());

    // Starts the wait again, with the interval that the program INI gives now.
    void ApplyAutosaveInterval();

private:
    void AutoSaveTimerTimer();

    Drawing& drawing_;
    TZKTimer timer_;
    bool overdue_ = false;
    Subscription activated_;
    Subscription closing_;
};

}  // namespace zk
