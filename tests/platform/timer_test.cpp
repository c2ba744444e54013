/*
 * Checks timers and break polling against clocks that the tests move by hand. In the Timer tests
 * one tick of HandWoundAlarm is one millisecond, RunUntil winds it forward, and events_ keeps the
 * tick at which each event came, so the results are exact and take no real time. Only the
 * DesktopTimer test waits on a real event loop.
 */
#include "platform/timer.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QEventLoop>

#include "platform/break_poll.h"
#include "support/test_desktop.h"

namespace zk {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class HandWoundAlarm final : public Alarm {
public:
    bool Start(Milliseconds period, std::function<void()> ring) override {
        // A refused start also drops the earlier ring, so nothing sounds until a later Start
        // succeeds.
        if (refused) {
            ring_ = nullptr;
            return false;
        }
        period_ = remaining_ = period;
        ring_ = std::move(ring);
        return true;
    }
    void Stop() override { ring_ = nullptr; }
    Milliseconds Remaining() const override { return remaining_; }

    bool refused = false;

    void Tick() {
        if (!ring_ || --remaining_ > 0ms) return;
        remaining_ = period_;
        // Calls a copy, since the handler may call Start or Stop, which replace ring_ while it
        // would still be running.
        std::function{ring_}();
    }

private:
    Milliseconds period_{}, remaining_{};
    std::function<void()> ring_;
};

class Timer : public testing::Test {
protected:
    Timer() {
        timer_.OnTimer([this] { events_.push_back(now_); });
    }

    void RunUntil(int time) {
        while (now_ < time) {
            ++now_;
            alarm_->Tick();
        }
    }

    // Must stand before timer_, which is built from this pointer and owns the alarm from then on.
    HandWoundAlarm* alarm_ = new HandWoundAlarm;
    TZKTimer timer_{std::unique_ptr<Alarm>(alarm_)};
    int now_ = 0;
    std::vector<int> events_;
};

TEST_F(Timer, TimeSpentSuspendedDoesNotCount) {
    RunUntil(1300);
    timer_.SetSuspended(true);
    timer_.SetEnabled(false);  // ignored
    RunUntil(5000);
    timer_.SetSuspended(false);
    RunUntil(7000);
    // At 1300 the second period has 700 left; that rest runs from 5000, which gives 5700, and a
    // full period follows.
    EXPECT_THAT(events_, ElementsAre(1000, 5700, 6700));
}

TEST_F(Timer, RestsWhileDisabledOrWithoutAnInterval) {
    RunUntil(900);
    timer_.SetEnabled(false);
    timer_.SetSuspended(true);  // ignored
    RunUntil(3000);
    timer_.SetEnabled(true);
    RunUntil(4500);
    timer_.SetInterval(0ms);
    RunUntil(9000);
    // Unlike a suspension, disabling forgets the 900 already run: enabled at 3000, the timer takes
    // a whole 1000.
    EXPECT_THAT(events_, ElementsAre(4000));
}

TEST_F(Timer, AnEventThatFallsDueDuringAHoldComesAfterIt) {
    {
        const TimerHold hold;
        RunUntil(1250);
    }
    RunUntil(2500);
    EXPECT_THAT(events_, ElementsAre(1300, 2300));
}

TEST_F(Timer, ARefusedTimerSaysSoAndRunsOnceTheDesktopHasOneAgain) {
    alarm_->refused = true;
    try {
        timer_.SetInterval(500ms);
        ADD_FAILURE() << "no error";
    } catch (const TimersUnavailable& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_TRUE(timer_.Enabled());
    RunUntil(2000);
    alarm_->refused = false;
    timer_.SetEnabled(false);
    timer_.SetEnabled(true);
    RunUntil(2600);
    // The interval of 500 was kept although its start was refused, so enabling at 2000 gives 2500.
    EXPECT_THAT(events_, ElementsAre(2500));
}

TEST(DesktopTimer, MayBeDestroyedByItsOwnHandler) {
    const test::TestDesktop desktop;
    QEventLoop loop;
    auto timer = std::make_unique<TZKTimer>();
    timer->SetInterval(1ms);
    timer->OnTimer([&] {
        // The handler still uses loop after this, so the function that is running must outlive its
        // timer.
        timer.reset();
        loop.exit(7);
    });
    EXPECT_EQ(loop.exec(), 7);
}

TEST(BreakRequested, PollsByTimeAndNeverFromWithinAPoll) {
    BreakSource::Time now;
    int polls = 0;
    {
        const BreakSource source(
            [&] {
                ++polls;
                EXPECT_EQ(BreakRequested(), Break::None);
                return Break::Interrupt;
            },
            [&] { return now; });
        EXPECT_EQ(BreakRequested(), Break::None);
        // The first question came before an interval had passed and did not poll; this step makes
        // one poll due.
        now += BreakPollInterval;
        EXPECT_EQ(BreakRequested(), Break::Interrupt);
        EXPECT_EQ(BreakRequested(), Break::None);
    }
    now += BreakPollInterval;
    EXPECT_EQ(BreakRequested(), Break::None);
    EXPECT_EQ(polls, 1);
}

}  // namespace
}  // namespace zk
