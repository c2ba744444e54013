// A repeating timer that can be suspended without losing the time it has already run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "base/scoped.h"

namespace zk {

using Milliseconds = std::chrono::milliseconds;

// What a timer needs of the event loop.
class Alarm {
public:
    virtual ~Alarm() = default;

    // Rings after every period from now on. `ring` may start, stop or destroy the alarm. False when the desktop
    // refuses a timer.
    [[nodiscard]] virtual bool Start(Milliseconds period, std::function<void()> ring) = 0;
    virtual void Stop() = 0;
    // Until the next ring; zero when that is overdue.
    virtual Milliseconds Remaining() const = 0;
};

std::unique_ptr<Alarm> MakeDesktopAlarm();

// The desktop has no timer to spare. The timer stays enabled, but does not run until it is started again.
class TimersUnavailable : public std::runtime_error {
public:
    TimersUnavailable() : std::runtime_error("Not enough timers available") {}
};

// Runs while it is enabled, not suspended, and has both a handler and an interval other than zero.
class TZKTimer : Pinned {
public:
    explicit TZKTimer(std::unique_ptr<Alarm> alarm = MakeDesktopAlarm()) : alarm_(std::move(alarm)) {}

    bool Enabled() const { return enabled_; }
    bool Suspended() const { return suspended_; }
    Milliseconds Interval() const { return interval_; }

    // Ignored while suspended.
    void SetEnabled(bool enabled);
    // Ignored while disabled.
    void SetSuspended(bool suspended);
    void SetInterval(Milliseconds interval);
    void OnTimer(std::function<void()> handler);

private:
    bool ShouldRun() const;
    void Restart(Milliseconds period);
    void Timer();

    std::unique_ptr<Alarm> alarm_;
    std::function<void()> handler_;
    Milliseconds interval_{1000};
    Milliseconds period_ = interval_;  // until the next event; differs from the interval after a wait
    bool enabled_ = true;
    bool suspended_ = false;
};

// While one lives, every timer that falls due waits, so that none finds work half done.
class [[nodiscard]] TimerHold {
public:
    TimerHold();

private:
    Override<bool> held_;
};

}  // namespace zk
