// Which class serves which state number. Features start each other's commands through this table.
#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/machine/state.h"
#include "engine/machine/state_number.h"

namespace zk {

using StateFactory = std::function<std::unique_ptr<State>(const std::any& args)>;

// Replaces what was registered for the number before.
void RegisterState(StateId id, StateFactory factory);

template <class S>
void RegisterState(StateId id) {
    RegisterState(id, [](const std::any&) { return std::make_unique<S>(); });
}

// For a state that is constructed from its argument record. With a default constructor too, it can be started bare.
template <class S, class Args>
void RegisterState(StateId id) {
    RegisterState(id, [](const std::any& args) {
        if constexpr (std::is_default_constructible_v<S>) {
            if (!args.has_value()) return std::make_unique<S>();
        }
        return std::make_unique<S>(*std::any_cast<Args*>(args));
    });
}

// For a test that stood in for a command that is not there.
void UnregisterState(StateId id);

bool HasState(StateId id);

// Null when nothing is registered for the number.
std::unique_ptr<State> MakeState(StateId id, const std::any& args);

}  // namespace zk
