// Announcements that any number of listeners can follow, without the announcer knowing them.
#pragma once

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
        std::erase_if(listeners_, [](const auto& old) { return old.expired(); });
        listeners_.push_back(kept);
        return kept;
    }

    // Calls the listeners in the order in which they came.
    void operator()(Args... args) const {
        for (const auto& each : std::vector(listeners_)) {  // a listener may add others
            if (const auto listener = each.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<const Listener>> listeners_;
};

}  // namespace zk
