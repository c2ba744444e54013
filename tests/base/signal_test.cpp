#include "base/signal.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zk
