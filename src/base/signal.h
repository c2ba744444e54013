// Announcements that any number of listeners can follow, without the announcer knowing them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace zk {

// Keeps a listener connected. Dropping it disconnects, also in the middle of an announcement; what the listener holds
// is let go by the next announcement or the next Listen of its signal.
using Subscription = std::shared_ptr<const void>;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // A copy would hold the listeners too, and so keep calling those whose subscriptions were dropped.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Listen(Listener listener) {
        auto kept = std::make_shared<const Listener>(std::move(listener));
        // During an announcement the list only grows, so that the places that it walks stay where they are.
        if (firing_ == 0) DropDisconnected();
        listeners_.push_back(kept);
        return kept;
    }

    // Calls the listeners in the order in which they came. One that is added meanwhile hears the next announcement;
    // one that is dropped meanwhile hears nothing more, and is kept alive until its own call returns.
    void operator()(Args... args) const {
        ++firing_;
        const Firing done{*this};
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The list holds each listener too, which keeps it alive through its call, and the list's place may move
            // as the list grows, but the listener does not. A listener that only the list holds has been dropped.
            // Asking so is a read, where holding each listener for its call would cost two atomic writes.
            const Listener* listener = listeners_[i].get();
            if (listeners_[i].use_count() > 1) {
                (*listener)(args...);
            } else {
                disconnected_ = true;
            }
        }
    }

private:
    // The last announcement under way lets go of the listeners that were dropped.
    struct Firing {
        const Signal& signal;
        ~Firing() {
            if (--signal.firing_ == 0 && signal.disconnected_) signal.DropDisconnected();
        }
    };

    void DropDisconnected() const {
        std::erase_if(listeners_, [](const auto& listener) { return listener.use_count() == 1; });
        disconnected_ = false;
    }

    // Only this list holds a listener whose subscription was dropped.
    mutable std::vector<std::shared_ptr<const Listener>> listeners_;
    mutable int firing_ = 0;             // announcements under way, one within another
    mutable bool disconnected_ = false;  // a listener was found dropped since the list was last cleared
};

}  // namespace zk
