#include "platform/break_poll.h"

#include <QCoreApplication>
#include <utility>

#include "platform/timer.h"

namespace zk {
namespace {

BreakSource* currentSource = nullptr;

}  // namespace

Break BreakRequested() { return currentSource ? currentSource->PollIfDue() : Break::None; }

void HandOnBreak(Break taken) {
    if (currentSource) currentSource->HandOn(taken);
}

BreakSource::BreakSource(std::function<Break()> poll, std::function<Time()> now)
    : poll_(std::move(poll)), now_(std::move(now)), due_(now_() + BreakPollInterval), installed_(currentSource, this) {}

Break BreakSource::PollIfDue() {
    // A repaint that the poll lets through may itself ask for a break.
    if (polling_) return Break::None;
    if (handedOn_ != Break::None) return std::exchange(handedOn_, Break::None);
    if (now_() < due_) return Break::None;
    const Override busy(polling_, true);
    const Break answer = poll_();
    due_ = now_() + BreakPollInterval;  // from the end, so that slow polls leave time for the work
    return answer;
}

void DeliverPendingEvents() {
    const TimerHold hold;
    QCoreApplication::processEvents();
}

}  // namespace zk
