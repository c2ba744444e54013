#include "engine/machine/machine.h"

#include <fmt/format.h>

#include "base/text/lines.h"
#include "engine/machine/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"

namespace zk {
namespace {

// Makes a drawing current unless it is already. A state that activates another drawing thus has its way,
// while the states that follow it still meet their own.
class InDrawing {
public:
    explicit InDrawing(Drawing& drawing) {
        if (FindCurrentDrawing() != &drawing) scope_.emplace(drawing);
    }

private:
    std::optional<ScopedDrawing> scope_;
};

void ReportMissingState(StateId id) {
    wrterr(fmt::format(
        "{}. There is no state corresponding to this action. Please select from menu whatever operation you want to "
        "perform",
        static_cast<int>(id)));
}

}  // namespace

MachineEvents& OnMachine() {
    static MachineEvents events;
    return events;
}

Machine& CurrentMachine() { return CurrentDrawing().Get<Machine>(); }

Machine::~Machine() { DropAll(); }

void Machine::ResetStateMachine() {
    started_ = true;
    if (busy_) {
        dropWanted_ = true;
    } else {
        Run(Next::Reset());
    }
}

void Machine::AbortToRoot() {
    const bool wasStarted = started_;
    LeaveAll();
    if (wasStarted && !started_) {
        // A state that failed as it was left has closed the drawing: nothing is started again.
        if (!busy_) DropAll();
        return;
    }
    ResetStateMachine();
}

void Machine::Unwind() {
    started_ = false;
    queued_.clear();
    LeaveAll();
    if (!busy_) DropAll();
}

void Machine::Deliver(const TInputRequestRec& input) {
    if (!started_) return;
    queued_.push_back(input);
    if (!busy_) Run(TakeInput());
}

void Machine::Run(Next first) {
    const Override running(busy_, true);
    RunUntilWaiting(std::move(first));
    while (!queued_.empty()) RunUntilWaiting(TakeInput());
}

Next Machine::TakeInput() {
    input_ = queued_.front();
    queued_.pop_front();
    if (input_.kind == InputKind::Code && CodeOf(input_.key) == static_cast<int>(CurState())) {
        LeaveAll();
        return Next::Reset();
    }
    return stack_.empty() ? Next::Reset() : Next::Again();
}

// A failure costs the command, never the drawing. When the root fails too, the next input tries it again.
void Machine::RunUntilWaiting(Next first) {
    bool recovering = false;
    for (std::optional<Next> next = std::move(first); next;) {
        try {
            next = Follow(*next);
            if (!started_) return DropAll();
            if (dropWanted_) next = Next::Reset();
        } catch (const std::exception& failure) {
            DropAll();
            queued_.clear();
            OnMachine().commandFailed(drawing_, failure);
            if (std::exchange(recovering, true)) return;
            next = Next::Reset();
        }
    }
}

std::optional<Next> Machine::Follow(const Next& next) {
    const InDrawing scope(drawing_);
    switch (next.kind) {
    case Next::Kind::Start: return StartState(next);
    case Next::Kind::Again: return ResumeState();
    case Next::Kind::Return: return ReturnToCaller();
    case Next::Kind::Reset: return Restart();
    case Next::Kind::ReturnAndWait: stack_.pop_back(); return Next::Wait();
    case Next::Kind::Wait: Events().waitingForInput(drawing_); break;
    }
    return std::nullopt;
}

Next Machine::StartState(const Next& start) {
    if (stack_.size() == MaxDepth) {
        wrterri(msg::CommandsNestedTooDeeply);
        return Next::Reset();
    }
    auto state = MakeState(start.state, start.args);
    if (!state) {
        if (stack_.empty()) throw std::logic_error("No root state is registered.");
        ReportMissingState(start.state);
        return Next::Again();
    }
    if (!stack_.empty()) stack_.back().then = start.then;
    stack_.push_back({start.state, ++statesStarted_, std::move(state)});
    return Ran(stack_.back().state->Enter());
}

Next Machine::ResumeState() {
    if (const auto then = std::exchange(stack_.back().then, nullptr)) {
        if (auto next = then()) return Ran(std::move(*next));
        if (dropWanted_) return Next::Reset();
    }
    return Ran(stack_.back().state->Resume());
}

Next Machine::Ran(Next result) {
    OnMachine().stateRan(drawing_, CurState());
    return result;
}

Next Machine::ReturnToCaller() {
    stack_.pop_back();
    if (!stack_.empty()) return Next::Again();
    OnMachine().rootReturned(drawing_);
    return Next::Reset();
}

Next Machine::Restart() {
    DropAll();
    OnMachine().statesDropped(drawing_);
    return Next::Start(StateId::Root);
}

// The states stay on the stack, since one of them may be the caller; the loop drops them when it has returned. The
// machine is busy meanwhile, so that a failure which closes the drawing leaves it in place until this returns.
void Machine::LeaveAll() {
    if (std::exchange(dropWanted_, true)) return;
    const Override running(busy_, true);
    const InDrawing scope(drawing_);
    for (auto frame = stack_.rbegin(); frame != stack_.rend(); ++frame) {
        try {
            frame->state->Leave();
        } catch (const std::exception& failure) {
            OnMachine().commandFailed(drawing_, failure);
        }
    }
}

// Innermost first: a state refers to its caller's argument record, and its guards lie inside the caller's.
void Machine::DropAll() {
    const InDrawing scope(drawing_);
    while (!stack_.empty()) stack_.pop_back();
    dropWanted_ = false;
}

}  // namespace zk
