// The base of every command that asks questions.
#pragma once

#include <concepts>
#include <memory>

#include "engine/machine/state_number.h"
#include "engine/menu/menu.h"

namespace zk {

// A command says in Prompt what it wants to know at its present step, and what to do with the answer. After every
// answer and every key it prompts again, until an action or Prompt itself returns Next::Return().
//
// The questions (AskPoint, AskKey, ...) are declared beside the states that put them, and are built on Ask. An action
// may return one too, for a question on the side that needs no step of its own.
class Command : public State {
protected:
    virtual Next Prompt() = 0;

private:
    Next Enter() final { return Prompt(); }
    Next Resume() final { return Prompt(); }
};

// Runs a state on an argument record, and hands the record to `then` when the state has returned. A function is no
// record: it goes to the overload below as what to do when the state has returned.
template <class Args>
requires(!std::invocable<Args>) Next Ask(StateId state, Args args, std::type_identity_t<Action<Args&>> then = {}) {
    const auto record = std::make_shared<Args>(std::move(args));
    Next next = Next::Start(state, *record);
    next.then = [record, then = std::move(then)] { return then(*record); };
    return next;
}

// The same for a state that takes no arguments.
inline Next Ask(StateId state, Action<> then) {
    Next next = Next::Start(state);
    next.then = std::move(then);
    return next;
}

}  // namespace zk
