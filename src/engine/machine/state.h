// A state is a command or a prompt in progress. It never blocks: each call ends by saying what happens next.
#pragma once

#include <any>
#include <functional>
#include <optional>

#include "base/scoped.h"
#include "engine/machine/state_number.h"

namespace zk {

struct [[nodiscard]] Next {
    enum class Kind { Return, Wait, Again, Start, ReturnAndWait, Reset };

    // Ends this state; its caller resumes.
    static Next Return() { return {Kind::Return}; }
    // Resumes this state with the next input.
    static Next Wait() { return {Kind::Wait}; }
    // Resumes this state at once.
    static Next Again() { return {Kind::Again}; }
    // Ends this state; its caller resumes with the next input.
    static Next ReturnAndWait() { return {Kind::ReturnAndWait}; }
    // Drops every state, without Leave, and starts the root.
    static Next Reset() { return {Kind::Reset}; }

    // Runs another state on top of this one, which resumes when that has returned.
    static Next Start(StateId state) { return {Kind::Start, state}; }
    // The argument record carries the question there and the answer back, so the caller keeps it until it resumes.
    template <class Args>
    static Next Start(StateId state, Args& args) {
        return {Kind::Start, state, &args};
    }

    Kind kind;
    StateId state = NoState;
    std::any args;  // a pointer to the argument record, if there is one

    // Runs when the started state has returned. If it yields a Next, that stands in for the caller's Resume.
    std::function<std::optional<Next>()> then;
};

// The state's drawing is the current one in all of its calls, constructor and destructor included. The destructor
// must undo whatever may not outlive the state, because a reset drops states without Leave.
class State : Pinned {
public:
    virtual ~State() = default;

    virtual Next Enter() = 0;

    // Input has arrived, or the state that this one started has returned.
    virtual Next Resume() = 0;

    // The visible clean-up of an abort.
    virtual void Leave() {}
};

}  // namespace zk
