// Runs one drawing's states. It has no loop of its own beyond a call: input runs it until a state waits again.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "engine/machine/input.h"
#include "engine/machine/state.h"

namespace zk {

class Drawing;

// Listeners are called while the machine is busy: they may queue input, but must not close the drawing on the spot.
struct MachineEvents {
    Signal<Drawing&, StateId> stateRan;
    Signal<Drawing&> statesDropped;  // by an abort or a reset; the root is about to start afresh
    Signal<Drawing&, const std::exception&> commandFailed;
    Signal<Drawing&> rootReturned;  // the user asks to quit
};

MachineEvents& OnMachine();

class Machine : Pinned {
public:
    static constexpr std::size_t MaxDepth = 1000;

    explicit Machine(Drawing& drawing) : drawing_(drawing) {}
    ~Machine();

    // Drops every state, without Leave, and starts the root. This is also how a drawing's machine is started.
    void ResetStateMachine();

    // Leaves every state and starts the root. A state may call this; what it then returns is ignored.
    void AbortToRoot();

    // Leaves every state for good: the drawing is closing, and the slots that their guards refer to will go. A state
    // may call this too.
    void Unwind();

    // Resumes the waiting state. Input that comes while the machine is busy is kept until it waits again; input to a
    // machine that was not started is dropped. A code equal to the waiting state's number aborts.
    void Deliver(const TInputRequestRec& input);

    // The input that was delivered last.
    const TInputRequestRec& Input() const { return input_; }

    StateId CurState() const { return stack_.empty() ? NoState : stack_.back().id; }
    std::size_t StateDepth() const { return stack_.size(); }
    // Tells the state on top from every other that the machine has started, also one of the same kind started again
    // in its place. While a state is being made, the top is its caller.
    std::uint64_t TopSerial() const { return stack_.empty() ? 0 : stack_.back().serial; }
    bool IsBusy() const { return busy_; }

private:
    struct Frame {
        StateId id;
        std::uint64_t serial;
        std::unique_ptr<State> state;
        std::function<std::optional<Next>()> then;  // left by the state when it started the one above
    };

    void Run(Next first);
    void RunUntilWaiting(Next next);
    std::optional<Next> Follow(const Next& next);
    Next StartState(const Next& start);
    Next ResumeState();
    Next Ran(Next result);
    Next ReturnToCaller();
    Next Restart();
    Next TakeInput();
    void LeaveAll();
    void DropAll();

    Drawing& drawing_;
    std::vector<Frame> stack_;
    std::deque<TInputRequestRec> queued_;
    TInputRequestRec input_;
    std::uint64_t statesStarted_ = 0;
    bool started_ = false;
    bool busy_ = false;
    bool dropWanted_ = false;  // a state has aborted or reset the machine from inside its own call
};

// The machine of the current drawing.
Machine& CurrentMachine();

}  // namespace zk
