// The states that put a question for a running macro. Each pops the arguments of its built-in from the macro's stack,
// starts the ordinary input or command, and when that returns writes the answers into the macro's variables and
// pushes the built-in's result. Whatever the answer, and also where the question cannot be put in this version, a
// service pops and pushes the same, so that the macro's stack stays in step.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/command.h"
#include "engine/keys.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "macro/machine/macro_machine.h"

namespace zk {

// The macro side of one service: its arguments and its results.
class MacroCall {
public:
    explicit MacroCall(MacroMachine& machine) : machine_(&machine) {}

    MacroAddr Var() { return Stack().PopAddr(); }  // the address of a variable
    int Int() { return Stack().PopInt(); }
    bool Bool() { return Stack().PopBool(); }
    double Real() { return Stack().PopReal(); }
    lgl_addr EntAddr() { return Stack().PopEntAddr(); }
    // A string argument: its address, above the two bounds of its variable, which are dropped.
    MacroAddr String();

    int GetInt(MacroAddr var) { return Memory().GetInt(var); }
    double GetReal(MacroAddr var) { return Memory().GetReal(var); }
    std::uint8_t GetByte(MacroAddr var) { return Memory().GetByte(var); }
    std::string GetStr(MacroAddr var) { return Memory().MacroGetStr(var, StringLength); }
    void PutInt(MacroAddr var, int value) { Memory().PutInt(var, static_cast<std::int16_t>(value)); }
    void PutReal(MacroAddr var, double value) { Memory().PutReal(var, value); }
    void PutByte(MacroAddr var, std::uint8_t value) { Memory().PutByte(var, value); }
    void PutStr(MacroAddr var, std::string_view text) { Memory().PutStr(var, text.substr(0, StringLength)); }
    void PutEntAddr(MacroAddr var, lgl_addr value) { Memory().PutEntAddr(var, value); }
    // The key that ended the question, or 0 for an answer.
    void PutKey(MacroAddr var, std::optional<Key> key) { PutInt(var, key ? static_cast<int>(*key) : 0); }

    void PushInt(int value) { Stack().PushInt(static_cast<std::int16_t>(value)); }
    void PushBool(bool value) { Stack().PushBool(value); }
    // 1 when a key ended the question, 0 for an answer.
    void PushAnswer(bool byKey) { Stack().MacroPushAnswer(byKey ? AnsweredByKey : 0); }

    MacroMachine& Machine() { return *machine_; }
    MacroMemory& Memory() { return machine_->Memory(); }
    MacroStack& Stack() { return machine_->Stack(); }

    // The strings of a service are short: at most 80 characters.
    static constexpr std::size_t StringLength = 80;
    // A question that cannot be put ends as if the user had left it with this key.
    static constexpr Key Cancelled = Key::ShiftF10;

private:
    static constexpr int AnsweredByKey = 2;  // the answer kind of MacroPushAnswer

    MacroMachine* machine_;
};

// The labels that a question puts on the keys are the macro's again afterwards.
class LabelsKept {
public:
    LabelsKept() : saved_(SaveLblState()) {}
    void Restore() const { RestoreLblState(saved_); }

private:
    TSavedLabels saved_;
};

class MacroService : public State {
protected:
    // Pops the arguments and puts the question.
    virtual Next Start(MacroCall& call) = 0;

    // Asks with a state. `accept` writes the answer back and pushes the result; when it answers false the question
    // is put again. Where the state is not in this version, `unavailable` pushes what a cancelled question pushes,
    // and the error line says so.
    template <class Args>
    Next AskFor(StateId state, Args args, std::function<bool(MacroCall&, Args&)> accept,
                std::function<void(MacroCall&)> unavailable = {}) {
        if (!HasState(state)) {
            return Unavailable(state, unavailable);
        }
        return Ask(state, args, [this, state, args, accept, unavailable](Args& answer) -> std::optional<Next> {
            if (MacroGone()) {
                return Next::Return();
            }
            MacroCall call = Call();
            if (accept(call, answer)) {
                return Next::Return();
            }
            return AskFor(state, args, accept, unavailable);
        });
    }

    // The question has no state in this version.
    Next Unavailable(StateId state, const std::function<void(MacroCall&)>& unavailable);

    MacroCall Call();
    // The macro that asked has ended while its question was open, as when another macro was run over it: the answer
    // has nowhere to go.
    bool MacroGone();

private:
    Next Enter() final;
    Next Resume() final { return Next::Return(); }

    MacroMachine* asker_ = nullptr;
};

void RegisterMacroServices();

}  // namespace zk
