// Lets the user interrupt long work.
#pragma once

#include <chrono>
#include <functional>

#include "base/scoped.h"

namespace zk {

// The values are the answers that macros see.
enum class Break { Interrupt = -1, None = 0, EndKey = 1 };

// Cheap enough to call for every entity: the desktop is consulted only once in each BreakPollInterval.
// A break is reported once.
Break BreakRequested();
// For work that took a break only to stop waiting: the next BreakRequested reports it again, so that the caller that
// will act on it still sees it. Nothing without a break source.
void HandOnBreak(Break taken);

inline constexpr std::chrono::milliseconds BreakPollInterval{25};

// While one lives, it decides what counts as a break. Without any, work is never interrupted.
class BreakSource : Pinned {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit BreakSource(std::function<Break()> poll, std::function<Time()> now = std::chrono::steady_clock::now);

    Break PollIfDue();
    void HandOn(Break taken) { handedOn_ = taken; }

private:
    std::function<Break()> poll_;
    std::function<Time()> now_;
    Time due_;
    bool polling_ = false;
    Break handedOn_ = Break::None;  // reported before the desktop is asked again
    Override<BreakSource*> installed_;
};

// For a break source: has the desktop deliver the input and repaints that are waiting. Timers keep waiting.
void DeliverPendingEvents();

}  // namespace zk
