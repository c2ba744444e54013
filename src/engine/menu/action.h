// What a command does with a key or an answer.
#pragma once

#include <functional>
#include <optional>

#include "engine/machine/state.h"

namespace zk {

// Wraps a function that returns nothing, after which the command prompts again, or one that returns a Next.
// The empty action does nothing.
template <class... Args>
class Action {
public:
    Action() = default;

    template <std::invocable<Args...> F>
    requires(!std::is_same_v<F, Action>) Action(F function) {
        if constexpr (std::is_void_v<std::invoke_result_t<F, Args...>>) {
            call_ = [function = std::move(function)](Args... args) mutable -> std::optional<Next> {
                function(args...);
                return std::nullopt;
            };
        } else {
            call_ = std::move(function);
        }
    }

    std::optional<Next> operator()(Args... args) const { return call_ ? call_(args...) : std::nullopt; }

private:
    std::function<std::optional<Next>(Args...)> call_;
};

}  // namespace zk
