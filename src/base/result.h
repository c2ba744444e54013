// The outcome of an operation that can fail: its value, or why there is none.
#pragma once

#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace zk {

struct Error {
    std::string text;       // a sentence that can be shown to the user
    std::error_code cause;  // what the operating system reported, if it was involved
};

// Return a T or an Error; a Result<> succeeds with `return {};`. Reading the side that is not there throws.
template <class T = std::monostate, class E = Error>
class [[nodiscard]] Result {
public:
    Result() requires std::is_same_v<T, std::monostate>
    = default;
    Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : outcome_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return outcome_.index() == 0; }

    T& operator*() & { return std::get<0>(outcome_); }
    const T& operator*() const& { return std::get<0>(outcome_); }
    T operator*() && { return std::get<0>(std::move(outcome_)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T value_or(T fallback) const& { return *this ? **this : std::move(fallback); }
    T value_or(T fallback) && { return *this ? *std::move(*this) : std::move(fallback); }
    const E& error() const { return std::get<1>(outcome_); }

private:
    std::variant<T, E> outcome_;
};

}  // namespace zk
