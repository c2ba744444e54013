#include "base/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace zk {
namespace {

TEST(Signal, CallsInOrderAndForgetsDroppedListeners) {
    Signal<int> signal;
    std::string heard;
    Subscription first = signal.Listen([&](int n) { heard += "a" + std::to_string(n); });
    const Subscription second = signal.Listen([&](int n) { heard += "b" + std::to_string(n); });
    signal(1);
    first.reset();
    signal(2);
    EXPECT_EQ(heard, "a1b1b2");
}

// What listeners do to the list while it is being announced to.
TEST(Signal, StaysSoundWhileListenersChangeTheList) {
    Signal<> signal;
    std::string heard;
    Subscription self, later, added;
    self = signal.Listen([&] {
        heard += "s";
        self.reset();  // drops itself while it runs
        later.reset();
        added = signal.Listen([&] { heard += "n"; });
    });
    later = signal.Listen([&] { heard += "l"; });
    bool again = true;
    const Subscription nested = signal.Listen([&] {
        heard += "x";
        if (std::exchange(again, false)) signal();  // an announcement within one, which hears the new listener
    });
    signal();
    EXPECT_EQ(heard, "sxxn");
    heard.clear();
    signal();
    EXPECT_EQ(heard, "xn");
}

// What a dropped listener holds is let go by the next announcement once it ends, or by the next listener to come.
TEST(Signal, LetsGoOfADroppedListenerOnceNoAnnouncementNeedsIt) {
    Signal<> signal;
    const auto held = std::make_shared<int>();
    Subscription dropped;
    Subscription dropping = signal.Listen([&] {
        dropped.reset();
        EXPECT_EQ(held.use_count(), 2);  // the list has yet to walk past it
    });
    dropped = signal.Listen([held] { ADD_FAILURE() << "heard after it was dropped"; });
    signal();
    EXPECT_EQ(held.use_count(), 1);

    Subscription again = signal.Listen([held] {});
    again.reset();
    EXPECT_EQ(held.use_count(), 2);
    dropping.reset();
    const Subscription later = signal.Listen([] {});
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace zk
