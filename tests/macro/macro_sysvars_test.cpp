/*
 * Reads and writes the numbered system variables from macro programs and compares them with the
 * settings of the drawing. Op 44 pushes a variable and op 45 pops one, both with a size and a
 * number, and conversion happens between the macro's narrow types and the wider stored ones. An
 * unknown number or an excessive size stops the program with the position that op 77 last set.
 * Construction of a VarRun already runs the program, so settings must be prepared before it.
 */
#include "macro/sysvars/system_variables.h"

#include <gmock/gmock.h>

#include "kernel/model/layers/layers.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/quiet_host.h"

namespace zk {
namespace {

using namespace test;

struct VarRun {
    explicit VarRun(const Code& code) : memory(*MacroMemory::FromBytes(MacroFile(code))), machine(memory, host, 1) {
        // The stack and the start of the code must both be set before MacroRun() begins.
        machine.MacroSetStack(StackBase);
        machine.MacroSetCode(CodeStart);
        machine.MacroRun();
    }
    // Counts bytes, not values: 0 means that whatever was pushed has been popped.
    MacroAddr Depth() { return machine.Stack().Pointer() - StackBase; }

    // The machine is constructed from memory and host, so both must stay declared before it.
    MacroMemory memory;
    QuietHost host;
    MacroMachine machine;
};

Code Get(int number, int size) { return Op(44).W(size).W(number); }
Code Set(int number, int size) { return Op(45).W(size).W(number); }
// Sets the position that a stop message quotes. The loop below uses the variable's own number, so
// an error names the variable at fault.
Code At(int position) { return Op(77).W(position).W(0); }

class MacroSysVars : public DrawingTest {};

TEST_F(MacroSysVars, EveryDefinedNumberReadsAndWritesBackItsOwnValue) {
    Vars().text.weight = 3;
    // Goes one past the last number so that the upper limit is tested too.
    for (int number = 0; number <= LastSysVar + 1; ++number) {
        const std::optional<SysVarKind> kind = SysVarKindOf(number);
        // An undefined number has no size of its own, and 2 merely completes the program that is
        // expected to stop.
        const int size = kind ? static_cast<int>(SysVarSize(*kind)) : 2;
        // Once a real has been narrowed to a single, reading and writing it back changes nothing.
        const Code roundTrip = At(number) + Get(number, size) + Set(number, size) + End();
        { VarRun narrowing(roundTrip); }
        // Taken after the first round trip, so that only a change made by the second one counts.
        const TDrawingVars before = Vars();
        VarRun run(roundTrip);
        if (!kind) {
            EXPECT_THAT(run.host.errors,
                        testing::ElementsAre(GetMsg(msg::MacroUnknownVariable) + " " + std::to_string(number)));
            EXPECT_EQ(run.Depth(), 0u) << "nothing is pushed for " << number;
            continue;
        }
        EXPECT_TRUE(run.host.errors.empty()) << number;
        EXPECT_EQ(run.Depth(), 0u) << number;
        EXPECT_EQ(Vars(), before) << "number " << number << " changed what it read";
    }
    for (const int undefined : {91, 111, 112, 194, -1}) EXPECT_FALSE(SysVarKindOf(undefined));
    // This number is defined but has the kind None, which is not the same as the empty optional of
    // the undefined ones above.
    EXPECT_EQ(SysVarKindOf(173), SysVarKind::None);
}

TEST_F(MacroSysVars, ConvertsEachKindAsTheMacroHoldsIt) {
    Vars().text.weight = 70000;
    Vars().curves.polylineInput = 1;
    // Op 57 pops each value into memory, where it can be checked after the run.
    VarRun read(Get(86, 2) + Op(57).W(2).A(0x2000) + Get(89, 1) + Op(57).W(1).A(0x2002) + End());
    EXPECT_EQ(read.memory.GetInt(0x2000), static_cast<std::int16_t>(70000)) << "the low 16 bits";
    EXPECT_EQ(read.memory.GetByte(0x2002), 1) << "a three-state setting of 1 reads true";

    // The integer -2 must widen with its sign, or it would be stored as 65534. The boolean isn't
    // symmetrical: a stored 1 reads as true, but writing true stores 2.
    VarRun write(Int(-2) + Set(86, 2) + Byte(1) + Set(89, 1) + Real(2.5f) + Set(5, 4) + Real(12) + Set(35, 4) + End());
    EXPECT_EQ(Vars().text.weight, -2) << "sign-extended";
    EXPECT_EQ(Vars().curves.polylineInput, 2) << "true stores 2";
    EXPECT_EQ(CurrentLayerRec().grid.secondSpacing.x, 2.5) << "the stored layer changes at once";
    EXPECT_EQ(Vars().z.base, 12);
}

TEST_F(MacroSysVars, StopsWhenTheSizeGoesBeyondTheValue) {
    // The number 86 is valid, but 13 bytes are more than its value has. The stop uses the same
    // message as an unknown number.
    VarRun run(At(7) + Get(86, 13) + End());
    EXPECT_THAT(run.host.errors, testing::ElementsAre(GetMsg(msg::MacroUnknownVariable) + " 7"));
    EXPECT_EQ(run.Depth(), 0u);
    // The pushes make 4 + 4 + 4 + 1 = 13 bytes, the size that op 45 claims. It must refuse before
    // popping, so all 13 are still there.
    VarRun set(At(8) + Long(1) + Long(2) + Long(3) + Byte(4) + Set(188, 13) + End());
    EXPECT_THAT(set.host.errors, testing::ElementsAre(GetMsg(msg::MacroUnknownVariable) + " 8"));
    EXPECT_EQ(set.Depth(), 13u) << "nothing is popped";
}

}  // namespace
}  // namespace zk
