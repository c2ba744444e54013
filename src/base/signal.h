// Announcements that any number of listeners can follow, without the announcer knowing them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace zk {

// Keeps a listener connected. Dropping it disconnects, also in the middle of an announcement.
using Subscription = std::shared_ptr<const void>;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Listen(Listener listener) {
        auto kept = std::make_shared<const Listener>(std::move(listener));
        // During an announcement the list only grows, so that the places that it walks stay where they are.
        if (firing_ == 0) std::erase_if(listeners_, [](const auto& old) { return old.expired(); });
        listeners_.push_back(kept);
        return kept;
    }

    // Calls the listeners in the order in which they came. One that is added meanwhile hears the next announcement;
    // one that is dropped meanwhile hears nothing more, and is kept alive until its own call returns.
    void operator()(Args... args) const {
        ++firing_;
        const Firing done{firing_};
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (const auto listener = listeners_[i].lock()) (*listener)(args...);
        }
    }

private:
    struct Firing {
        int& depth;
        ~Firing() { --depth; }
    };

    std::vector<std::weak_ptr<const Listener>> listeners_;
    mutable int firing_ = 0;  // announcements under way, one within another
};

}  // namespace zk
