/*
 * Checks how dialog property texts are parsed, how texts change code page, and how the dialog ops
 * behave when a macro runs them. A DialogRun loads the assembled code, installs a factory that
 * hands out a FakeDialog, and runs the macro within its constructor. The test then reads what the
 * fake recorded through made, and what the macro left in memory and on the stack. The pointer made
 * does not own the fake, so it is for use while the run is alive.
 */
#include "macro/dialog/macro_dialog.h"

#include <gmock/gmock.h>

#include "macro/assembler.h"
#include "macro/dialog/dialog_ops.h"
#include "macro/dialog/oem_text.h"
#include "macro/machine/macro_machine.h"
#include "macro/quiet_host.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::Pair;

TEST(MacroDialog, ReadsPropertiesAsLowerCaseItemsOfOneEqualsSign) {
    // The item a==b has two equals signs and c has none, so both are dropped. In lower case d and
    // D are the same name, and the later value wins.
    EXPECT_THAT(ParseDialogProperties("  ModalResult=mrCANCEL   a==b c d=1 D=2 e= "),
                ElementsAre(Pair("d", "2"), Pair("e", ""), Pair("modalresult", "mrcancel")));
    EXPECT_THAT(ParseDialogProperties("FileName=Plans/A.zmc", PropertyCase::KeepValues),
                ElementsAre(Pair("filename", "Plans/A.zmc")));
    EXPECT_TRUE(ParseDialogProperties("").empty());
}

TEST(MacroDialog, ConvertsTextsBetweenCodePage850AndTheProgramsOwn) {
    // The literal is split because the e behind \xE1 is a hex digit and would be read as part of
    // the escape.
    EXPECT_EQ(OemToProgram("Gr\x94\xE1"
                           "e"),
              "Gr\xF6\xDF"
              "e");  // o umlaut, sharp s
    EXPECT_EQ(ProgramToOem("\xE9t\xE9"), "\x82t\x82");
    EXPECT_EQ(OemToProgram("\xC4"), "?") << "a box-drawing line has no letter in the program's code page";
    EXPECT_EQ(ProgramToOem("\x80"), "?") << "nor has the euro sign one in the macro's";
}

// Records what the ops ask of a dialog.
struct FakeDialog final : MacroDialog {
    std::vector<DialogEntryRequest> added;
    std::map<int, std::string> values;
    std::function<void(const DialogEvent&)> events;
    int waits = 0;

    int Add(const DialogEntryRequest& request) override {
        added.push_back(request);
        return static_cast<int>(added.size()) + 1;
    }
    std::optional<std::string> Value(int entry) override {
        const auto found = values.find(entry);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    bool SetValue(int entry, std::string_view text) override {
        values[entry] = text;
        return true;
    }
    bool Show(std::function<void(const DialogEvent&)> sink) override {
        events = std::move(sink);
        return true;
    }
    void ProcessEvents(std::chrono::milliseconds wait) override {
        if (wait.count() > 0) ++waits;
    }
};

FakeDialog* made = nullptr;

struct DialogRun {
    explicit DialogRun(const Code& code) : memory(*MacroMemory::FromBytes(MacroFile(code))), machine(memory, host, 1) {
        // Cleared first, so that a macro which opens no dialog does not leave a pointer from an
        // earlier run.
        made = nullptr;
        SetMacroDialogFactory([]() -> std::unique_ptr<MacroDialog> {
            auto dialog = std::make_unique<FakeDialog>();
            made = dialog.get();
            return dialog;
        });
        machine.MacroSetStack(StackBase);
        machine.MacroSetCode(CodeStart);
        machine.MacroRun();
    }
    // The factory is shared by the whole program, so it is taken out again for the tests that
    // follow.
    ~DialogRun() { SetMacroDialogFactory(nullptr); }

    // Members are built in this order and destroyed in reverse. The machine is given the memory
    // and the host, so it must come after both.
    MacroMemory memory;
    QuietHost host;
    MacroMachine machine;
};

constexpr MacroAddr Text1 = 0x2000, Text2 = 0x2100, Text3 = 0x2200, Text4 = 0x2300, Value = 0x2400;
constexpr MacroAddr Control = 0x2500, EventValue = 0x2502, EventCode = 0x2504, Flag = 0x2506, Result = 0x2600;

// Makes macro code that stores a text as a length byte followed by its characters: Hint puts 4 at
// the address and H one byte behind it.
Code PutText(MacroAddr at, std::string_view text) {
    Code code;
    code = code + Byte(static_cast<int>(text.size())) + Op(57).W(1).A(at);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, \x94 would be a negative number; the cast makes it 148, the byte
        // that belongs in memory.
        code = code + Byte(static_cast<unsigned char>(text[i])) + Op(57).W(1).A(at + 1 + static_cast<MacroAddr>(i));
    }
    return code;
}

TEST(MacroDialog, OpsAddEntriesInTheOrderThatTheMacroPushesThem) {
    // The macro pushes kind, parent, text4, text3, height, width, top, left, text2, text1; the op pops the other way.
    const Code add = Int(400) + Int(2) + StringArg(Text4, 80) + StringArg(Text3, 80) + Int(25) + Int(75) + Int(40) +
                     Int(10) + StringArg(Text2, 80) + StringArg(Text1, 80) + Op(249) + Op(57).W(2).A(Result);
    // Op(253) opens the dialog that the add needs. The numbers pushed all differ, so arguments
    // popped in the wrong order show up below.
    DialogRun run(Op(253) + PutText(Text1, "\x94k") + PutText(Text2, "modalresult=mrok") + PutText(Text3, "Hint") +
                  add + End());
    ASSERT_TRUE(made);
    ASSERT_EQ(made->added.size(), 1u);
    const DialogEntryRequest& request = made->added[0];
    EXPECT_EQ(request.kind, 400);
    EXPECT_EQ(request.parent, 2);
    EXPECT_EQ(request.text1, "\xF6k") << "converted from the macro's code page";
    EXPECT_EQ(request.text2, "modalresult=mrok");
    EXPECT_EQ(request.text3, "Hint");
    EXPECT_EQ(request.left, 10);
    EXPECT_EQ(request.top, 40);
    EXPECT_EQ(request.width, 75);
    EXPECT_EQ(request.height, 25);
    EXPECT_EQ(run.memory.GetInt(Result), 2);
    EXPECT_EQ(run.machine.Stack().Pointer(), StackBase);
}

TEST(MacroDialog, OpsReadAndSetValuesAndWriteEventsIntoTheRegisteredVariables) {
    // Op(74).W(-1) drops the one-byte answer, so that the stack ends where it began.
    const Code set = Int(3) + StringArg(Text1, 80) + Op(251) + Op(74).W(-1);
    const Code get = Int(3) + StringArg(Value, 4) + Op(250) + Op(57).W(1).A(Result);
    const Code show = Op(252) + Op(74).W(-1);
    const Code events = Addr(Control) + Addr(EventValue) + Addr(EventCode) + Addr(Flag) + Op(255);
    DialogRun run(Op(253) + PutText(Text1, "r\x82sum\x82") + set + get + show + events + End());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->values[3], "r\xE9sum\xE9");
    EXPECT_EQ(run.memory.MacroGetStr(Value), "r\x82su") << "cut to the variable's capacity, in the macro's code page";
    EXPECT_EQ(run.memory.GetByte(Result), 1);
    EXPECT_EQ(made->waits, 1);

    // The macro has ended by now. The sink that the fake kept writes straight into the run's
    // memory, at the addresses that the macro registered with Op(255).
    made->events({.control = 0, .value = 2, .code = DialogEvent::Closed, .flag = 1});
    EXPECT_EQ(run.memory.GetInt(Control), 0);
    EXPECT_EQ(run.memory.GetInt(EventValue), 2);
    EXPECT_EQ(run.memory.GetInt(EventCode), DialogEvent::Closed);
    EXPECT_EQ(run.memory.GetByte(Flag), 1);
    EXPECT_EQ(run.machine.Stack().Pointer(), StackBase);
}

TEST(MacroDialog, OpsWithoutADialogFailAndKeepTheStackInStep) {
    const Code add = Int(100) + Int(0) + StringArg(Text4, 80) + StringArg(Text3, 80) + Int(1) + Int(1) + Int(-1) +
                     Int(-1) + StringArg(Text2, 80) + StringArg(Text1, 80) + Op(249);
    // There is no Op(253) here and so no dialog. Each op must still take its arguments and leave
    // an answer of the usual size: 2 bytes for the add and 1 each for the read and the show, 4 in
    // all.
    DialogRun run(add + Int(0) + StringArg(Value, 80) + Op(250) + Op(252) + Op(254) + End());
    EXPECT_FALSE(made && run.host.dialog.dialog);
    // -1 from the add, false from the read and false from the show.
    EXPECT_EQ(run.machine.Stack().Pointer(), StackBase + 4);
    EXPECT_EQ(run.memory.GetInt(StackBase), -1);
    EXPECT_EQ(run.memory.GetByte(StackBase + 2), 0);
    EXPECT_EQ(run.memory.GetByte(StackBase + 3), 0);
}

}  // namespace
}  // namespace zk
