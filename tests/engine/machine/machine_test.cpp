/*
 * Tests the state machine by registering scripted states and comparing the exact order of their
 * calls. A scripted state logs each enter, resume, leave and free, and its script decides what the
 * machine does next. Pressing a key clears the log and delivers input, so each expected list
 * covers the reaction to one key. Most tests define Outer, start it from the root with F1, and let
 * it start, ask for or abort other states. Failures, runaway nesting and a change of the active
 * drawing are covered too.
 */
#include "engine/machine/machine.h"

#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/machine/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/records/drawing.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr StateId Outer{9001};
constexpr StateId Inner{9002};

// Registers states that write their calls into a log and do what the test tells them.
class MachineTest : public testing::Test {
protected:
    using Script = std::function<Next()>;

    // The log entry is written before the script runs, so anything the script logs comes after it.
    // The log is held by reference and must outlive the state.
    struct Scripted final : State {
        Scripted(std::vector<std::string>& log, std::string name, Script enter, Script resume)
            : log(log), name(std::move(name)), enter(std::move(enter)), resume(std::move(resume)) {}
        ~Scripted() override { log.push_back("free " + name); }

        Next Enter() override { return log.push_back("enter " + name), enter(); }
        Next Resume() override { return log.push_back("resume " + name), resume(); }
        void Leave() override { log.push_back("leave " + name); }

        std::vector<std::string>& log;
        std::string name;
        Script enter, resume;
    };

    void Define(StateId id, std::string name, Script enter, Script resume = Next::Wait) {
        // The factory copies name and scripts, so a state can be built any number of times from
        // one definition. Defining an id again affects only states built later.
        RegisterState(id, [=, this](auto&) { return std::make_unique<Scripted>(log, name, enter, resume); });
    }

    // The root starts Outer on F1, and waits otherwise.
    void SetUp() override {
        Define(StateId::Root, "root", Next::Wait,
               [this] { return std::exchange(pressed, Key::None) == Key::F1 ? Next::Start(Outer) : Next::Wait(); });
        machine.ResetStateMachine();
    }

    void Press(Key key) {
        log.clear();
        machine.Deliver({.kind = InputKind::Code, .key = pressed = key});
    }

    // Declared before the drawing and so destroyed after it, because states freed along with the
    // drawing still write here.
    std::vector<std::string> log;
    Key pressed = Key::None;
    Drawing drawing;
    Machine& machine = drawing.Get<Machine>();
};

TEST_F(MachineTest, AnAnswerReachesItsContinuationBeforeTheCallerResumes) {
    struct Doubling final : Command {
        // The command changes the caller's argument record in place, and the continuation receives
        // that same value, 21 * 2 = 42.
        explicit Doubling(int& value) { value *= 2; }
        Next Prompt() override { return Next::Return(); }
    };
    RegisterState<Doubling, int>(Inner);
    Define(Outer, "outer", [this] { return Ask(Inner, 21, [this](int n) { log.push_back(std::to_string(n)); }); });

    Press(Key::F1);
    EXPECT_THAT(log, ElementsAre("resume root", "enter outer", "42", "resume outer"));
    // Outer's default resume script waits, so it stays the current state.
    EXPECT_EQ(machine.CurState(), Outer);
}

// A continuation alone is no argument record: it runs when the state that takes none has returned.
TEST_F(MachineTest, AContinuationWithoutARecordRunsWhenTheStateReturns) {
    Define(Inner, "inner", Next::Return);
    Define(Outer, "outer", [this] { return Ask(Inner, [this] { log.push_back("answered"); }); });

    Press(Key::F1);
    EXPECT_THAT(log,
                ElementsAre("resume root", "enter outer", "enter inner", "free inner", "answered", "resume outer"));
}

TEST_F(MachineTest, AnAbortFromInsideAStateLeavesInnermostFirstAndIgnoresItsResult) {
    Define(Outer, "outer", [] { return Next::Start(Inner); });
    Define(Inner, "inner", [this] {
        // The leave calls happen at once, but the states are freed only when this script has
        // returned; otherwise it would go on running in a destroyed object. The start it then
        // returns is dropped, so no second "enter outer" follows.
        machine.AbortToRoot();
        log.push_back("still alive");
        return Next::Start(Outer);
    });

    Press(Key::F1);
    EXPECT_THAT(log, ElementsAre("resume root", "enter outer", "enter inner", "leave inner", "leave outer",
                                 "leave root", "still alive", "free inner", "free outer", "free root", "enter root"));
}

TEST_F(MachineTest, TheWaitingStatesOwnNumberAborts) {
    Define(Outer, "outer", Next::Wait);
    Press(Key::F1);
    // The number is not passed on as a key: no resume is logged before the states are left.
    Press(Key{static_cast<int>(Outer)});
    EXPECT_THAT(log, ElementsAre("leave outer", "leave root", "free outer", "free root", "enter root"));
}

TEST_F(MachineTest, InputFromInsideAStateWaitsItsTurn) {
    Define(Outer, "outer", [this] {
        // Delivered while the machine is still busy, so the key is queued. Outer's start of Inner
        // is carried out first, and Inner receives the key.
        machine.Deliver({.kind = InputKind::Code, .key = Key::F2});
        return Next::Start(Inner);
    });
    Define(Inner, "inner", Next::Wait);

    Press(Key::F1);
    EXPECT_THAT(log, ElementsAre("resume root", "enter outer", "enter inner", "resume inner"));
    EXPECT_EQ(machine.Input().key, Key::F2);
}

TEST_F(MachineTest, AFailureCostsTheCommandAndIsAnnounced) {
    // The return type has to be written out, since a lambda that only throws would otherwise
    // return void.
    Define(Outer, "outer", []() -> Next { throw std::runtime_error("broken"); });
    const auto listening =
        OnMachine().commandFailed.Listen([this](Drawing&, const std::exception& e) { log.push_back(e.what()); });

    Press(Key::F1);
    // After a failure the states are freed without a leave call, and listeners hear of it before
    // the new root is entered.
    EXPECT_THAT(log, ElementsAre("resume root", "enter outer", "free outer", "free root", "broken", "enter root"));

    Define(StateId::Root, "root", []() -> Next { throw std::runtime_error("broken"); });
    machine.AbortToRoot();
    // A root that fails on entry is not tried again at once, which would never end. The machine
    // stays without a state until the next input builds a root.
    EXPECT_EQ(machine.CurState(), StateId::None);

    Define(StateId::Root, "root", Next::Wait);
    Press(Key::Enter);
    EXPECT_EQ(machine.CurState(), StateId::Root);
}

TEST_F(MachineTest, AStateWithoutAClassIsReportedAndNeverAnswered) {
    Define(Outer, "outer", [this] { return Ask(StateId{6}, [this] { log.push_back("answered"); }); });
    Press(Key::F1);
    EXPECT_THAT(GetErrLineText(), StartsWith("6. There is no state"));
    // The continuation is dropped, yet the asking state still resumes and is not left hanging.
    EXPECT_THAT(log, ElementsAre("resume root", "enter outer", "resume outer"));
}

TEST_F(MachineTest, EndlessNestingResetsTheMachine) {
    Define(Outer, "outer", [] { return Next::Start(Outer); });
    Press(Key::F1);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::CommandsNestedTooDeeply));
    // Only the root is left of the whole stack.
    EXPECT_EQ(machine.StateDepth(), 1U);
}

TEST_F(MachineTest, ReturningFromTheRootAsksToQuitAndKeepsTheDrawingUsable) {
    Define(StateId::Root, "root", Next::Wait, Next::Return);
    // The root built during setup still has the old scripts; the reset replaces it with one from
    // the new definition.
    machine.ResetStateMachine();
    const auto listening = OnMachine().rootReturned.Listen([this](Drawing&) { log.push_back("quit?"); });

    Press(Key::ShiftF9);
    EXPECT_THAT(log, ElementsAre("resume root", "free root", "quit?", "enter root"));
}

TEST_F(MachineTest, StatesMeetTheirOwnDrawingAfterOneOfThemActivatedAnother) {
    Drawing other;
    Define(Outer, "outer", [&] { return ActivateDrawing(&other), Next::Start(Inner); });
    Define(Inner, "inner", [this] {
        // Outer has just made the other drawing current, but each state runs with its own
        // machine's drawing as the current one.
        EXPECT_EQ(&CurrentDrawing(), &drawing);
        return Next::Wait();
    });

    ActivateDrawing(&drawing);
    Press(Key::F1);
    EXPECT_EQ(machine.CurState(), Inner);
    // The switch is not lost: it holds once the machine has finished with the key.
    EXPECT_EQ(&CurrentDrawing(), &other);
}

}  // namespace
}  // namespace zk
