// Guards that put something back when their scope, or the state that owns them, ends.
#pragma once

#include <type_traits>
#include <utility>

namespace zk {

// A base for objects whose address matters.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

// Gives a variable another value for a while.
template <class T>
class [[nodiscard]] Override : Pinned {
public:
    Override(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~Override() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

// Calls a function on every way out of a scope.
template <class Action>
class [[nodiscard]] Finally : Pinned {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    ~Finally() { action_(); }

private:
    Action action_;
};

}  // namespace zk
