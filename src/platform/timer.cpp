/*
 * Builds a repeating timer on an alarm that can be started anew at any period. Changes of state go
 * through Restart, which stores the time until the next event and then starts or stops the alarm.
 * When that time was not the full interval, the first event sets the interval again. One flag,
 * shared by all timers, makes events that fall due wait.
 */
#include "platform/timer.h"

#include <QTimer>
#include <limits>

namespace zk {
namespace {

// How soon an event that could not be delivered on time is tried again.
constexpr Milliseconds OverdueDelay{100};

bool timersHeld = false;

class DesktopAlarm final : public Alarm {
public:
    DesktopAlarm() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto ring = ring_;  // a copy outlives whatever the call does to this alarm
            ring();
        });
    }

    bool Start(Milliseconds period, std::function<void()> ring) override {
        ring_ = std::move(ring);
        timer_.start(std::min(period, LongestPeriod));
        return timer_.isActive();
    }

    void Stop() override { timer_.stop(); }
    Milliseconds Remaining() const override { return timer_.remainingTimeAsDuration(); }

private:
    static constexpr Milliseconds LongestPeriod{std::numeric_limits<int>::max()};

    QTimer timer_;
    std::function<void()> ring_;
};

}  // namespace

std::unique_ptr<Alarm> MakeDesktopAlarm() { return std::make_unique<DesktopAlarm>(); }

void TZKTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_ || suspended_) return;
    enabled_ = enabled;
    Restart(interval_);
}

void TZKTimer::SetSuspended(bool suspended) {
    if (suspended == suspended_ || !enabled_) return;
    // Suspended after 700 ms of a 1000 ms interval, the timer stores the remaining 300. On
    // resuming, ShouldRun is still false at this point, so the stored 300 is kept and started.
    Milliseconds period = period_;
    if (ShouldRun()) {
        const Milliseconds remaining = alarm_->Remaining();
        period = remaining > Milliseconds::zero() ? remaining : OverdueDelay;
    }
    suspended_ = suspended;
    Restart(period);
}

void TZKTimer::SetInterval(Milliseconds interval) {
    if (interval == interval_) return;
    interval_ = interval;
    Restart(interval_);
}

void TZKTimer::OnTimer(std::function<void()> handler) {
    handler_ = std::move(handler);
    Restart(period_);
}

bool TZKTimer::ShouldRun() const { return enabled_ && !suspended_ && handler_ && period_ > Milliseconds::zero(); }

void TZKTimer::Restart(Milliseconds period) {
    period_ = period;
    if (ShouldRun()) {
        if (!alarm_->Start(period_, [this] { Timer(); })) throw TimersUnavailable();
    } else {
        alarm_->Stop();
    }
}

void TZKTimer::Timer() {
    // Under a hold, an interval of 1000 ms is tried again every 100 ms, one of 20 ms every 20.
    if (timersHeld) return Restart(std::min(interval_, OverdueDelay));
    // Set before the handler runs, since the timer may be gone afterwards.
    if (period_ != interval_) Restart(interval_);
    const auto handler = handler_;  // it may close the window that owns this timer
    handler();
}

TimerHold::TimerHold() : held_(timersHeld, true) {}

}  // namespace zk
