// A value that commands write and a window shows.
#pragma once

#include <utility>

#include "base/signal.h"

namespace zk {

template <class T>
class Observed {
public:
    const T& Get() const { return value_; }

    void Set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        changed_(value_);
    }

    [[nodiscard]] Subscription Listen(std::function<void(const T&)> listener) {
        return changed_.Listen(std::move(listener));
    }

private:
    T value_{};
    Signal<const T&> changed_;
};

}  // namespace zk
