/*
 * Tests the macro machine itself: what its operations do to the stack, how it stops, calls
 * procedures, yields to the program and goes on again. MacroRunOf lays assembled code into memory,
 * sets the stack and code pointers and runs at once, keeping the state that MacroRun returned;
 * RecordingHost stands in for the program and notes what the machine asks of it. A run finishes by
 * itself, stops with a message and a position, or yields a state while still Running, in which
 * case another MacroRun carries on behind the operation. Tests that must change memory first build
 * a throwaway run, write to its memory, set the pointers again and run a second time.
 */
#include "macro/machine/macro_machine.h"

#include <gmock/gmock.h>

#include "engine/machine/state_id.h"
#include "macro/assembler.h"
#include "macro/machine/op_table.h"
#include "macro/messages.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// Most requests go into one list in the order they arrive, with their argument in the text, so a
// test can compare a whole sequence at once. Errors, boxes and keys have lists of their own.
struct RecordingHost final : MacroHost {
    std::vector<std::string> errors, boxes, calls;
    std::vector<int> keys;
    // With 0 the machine runs on; the test of the endless loop sets -1 to have it stopped.
    int breakAnswer = 0;
    int breakPolls = 0;

    void ReportError(std::string_view text) override { errors.emplace_back(text); }
    void ShowBox(std::string_view text) override { boxes.emplace_back(text); }
    void TypeKey(int code) override { keys.push_back(code); }
    int BreakRequested() override {
        ++breakPolls;
        return breakAnswer;
    }
    void Beep() override { calls.push_back("beep"); }
    void ClearKeyLabels() override { calls.push_back("clear labels"); }
    void ShowKeyLabels() override { calls.push_back("show labels"); }
    void UpdateDisplay(int flags) override { calls.push_back("display " + std::to_string(flags)); }
    void RegenView() override { calls.push_back("regen"); }
    void WriteStatus(StatusField field) override { calls.push_back("status " + std::to_string(int(field))); }
    bool IsForceExitKey(int code) override { return code == 27; }
    void SetReplayGuard(int count) override { calls.push_back("guard " + std::to_string(count)); }
    void SetWorkLayerMode(int mode) override { calls.push_back("work layer " + std::to_string(mode)); }
    void ClearSymbolReferences() override { calls.push_back("symbol refs"); }
    void AskFileNameWith(FileDialog d) override { calls.push_back(d == FileDialog::Open ? "open" : "save"); }
    void BeginTransaction() override { calls.push_back("begin"); }
    void EndTransaction() override { calls.push_back("end"); }
    void SetPolygonOrSlab(int flag) override { calls.push_back("slab " + std::to_string(flag)); }
    // A value that a float holds exactly, so op 241 can be compared without a tolerance.
    double DrawingVersion() override { return 4.5; }
    std::string MacroFolder() override { return "/home/me/macros"; }
};

// A macro run in memory: the code at CodeStart, the stack at StackBase.
struct MacroRunOf {
    // The macro has already run when this returns, so code that needs variables laid in, or that
    // never ends, cannot be given here directly.
    explicit MacroRunOf(const Code& code, std::uint32_t seed = 1)
        : memory(*MacroMemory::FromBytes(MacroFile(code))), machine(memory, host, seed) {
        machine.MacroSetStack(StackBase);
        machine.MacroSetCode(CodeStart);
        next = machine.MacroRun();
    }

    // Gives the bytes between the base and the stack pointer. A pointer at or below the base gives
    // an empty string, where the plain difference would turn into a huge size.
    std::string StackBytes() {
        const MacroAddr top = machine.Stack().Pointer();
        std::string bytes(top > StackBase ? top - StackBase : 0, '\0');
        memory.MacroGet(bytes.data(), StackBase, bytes.size());
        return bytes;
    }

    MacroMemory memory;
    RecordingHost host;
    MacroMachine machine;
    StateId next = StateId::None;
};

// Builds the form in which the machine reports an error: the message, a blank and the position
// last set by op 77, or 0 if none was set.
std::string ErrorText(Msg message, int position) { return GetMsg(message) + " " + std::to_string(position); }

struct StackCase {
    const char* what;
    Code code;   // run with End after it
    Code stack;  // what the stack holds afterwards, from its base
};

// An empty piece of code to start from. W, R, B, L and A append a word, real, byte, long or
// address, which spells out the expected stack byte by byte.
Code S() { return {}; }

TEST(MacroMachine, CarriesOutEachOperationOnTheStack) {
    // Computed in float, as the stack holds it; a double cut down later need not come from the
    // same rounding steps.
    const float third = 1.0f / 3.0f;
    // T is the top of the stack and S the value below it. Op 4 takes S's remainder by T, so -7 and
    // 2 give -1, while op 18 goes the other way round: 3 and 7 give 7 mod 3 = 1. Integers wrap at
    // 16 bits: 300 * 300 = 90000 becomes 24464, and setting bit 15 of 5 gives 0x8005, which reads
    // as -32763. Op 75 takes address, low, high and index: 1000 + (5 - 2) * 12 + 0 = 1036. Jump
    // targets count encoded bytes: Byte, op 49 and Int take 2 + 5 + 3, so CodeStart + 10 is the
    // second Int.
    const StackCase cases[] = {
        {"0 adds, wrapping", Int(32767) + Int(1) + Op(0), S().W(-32768)},
        {"1 subtracts", Int(3) + Int(10) + Op(1), S().W(-7)},
        {"2 multiplies, wrapping", Int(300) + Int(300) + Op(2), S().W(300 * 300 - 65536 * 1)},
        {"3 truncates toward zero", Int(-7) + Int(2) + Op(3), S().W(-3)},
        {"4 keeps the sign of S", Int(-7) + Int(2) + Op(4), S().W(-1)},
        {"5 negates", Int(5) + Op(5), S().W(-5)},
        {"6 takes the absolute value", Int(-5) + Op(6), S().W(5)},
        {"7 to 13, 27 and 32 to 35 do nothing", Int(1) + Op(7) + Op(13) + Op(27) + Op(32) + Op(35), S().W(1)},
        {"14 adds reals", Real(1.5f) + Real(2.25f) + Op(14), S().R(3.75f)},
        {"15 subtracts reals", Real(1.5f) + Real(2.25f) + Op(15), S().R(-0.75f)},
        {"16 multiplies reals", Real(1.5f) + Real(2) + Op(16), S().R(3)},
        {"17 divides reals", Real(1) + Real(3) + Op(17), S().R(third)},
        {"18 takes T's remainder by S", Real(3) + Real(7) + Op(18), S().R(1)},
        {"19 negates a real", Real(2) + Op(19), S().R(-2)},
        {"20 takes a real's absolute value", Real(-2) + Op(20), S().R(2)},
        {"21 adds bytes, wrapping", Byte(250) + Byte(10) + Op(21), S().B(4)},
        {"22 subtracts bytes, wrapping", Byte(1) + Byte(2) + Op(22), S().B(255)},
        {"23 multiplies bytes, wrapping", Byte(16) + Byte(17) + Op(23), S().B(16)},
        {"24 divides bytes unsigned", Byte(200) + Byte(7) + Op(24), S().B(28)},
        {"25 takes a byte's remainder", Byte(200) + Byte(7) + Op(25), S().B(4)},
        {"26 takes two's complement", Byte(1) + Op(26), S().B(255)},
        {"28 to 31 compare integers",
         Int(-1) + Int(2) + Op(28) + Int(-1) + Int(2) + Op(29) + Int(2) + Int(2) + Op(30) + Int(3) + Int(2) + Op(31),
         S().B(0).B(1).B(1).B(0)},
        {"36 to 39 compare reals",
         Real(1) + Real(2) + Op(36) + Real(1) + Real(2) + Op(37) + Real(2) + Real(2) + Op(38) + Real(3) + Real(2) +
             Op(39),
         S().B(0).B(1).B(1).B(0)},
        {"40 to 43 compare bytes unsigned",
         Byte(200) + Byte(2) + Op(40) + Byte(200) + Byte(2) + Op(41) + Byte(2) + Byte(2) + Op(42) + Byte(3) + Byte(2) +
             Op(43),
         S().B(1).B(0).B(1).B(0)},
        {"46 finds equal blocks", Long(0x01020304) + Long(0x01020304) + Op(46).W(4), S().B(1)},
        {"47 finds different blocks", Long(0x01020304) + Long(0x01020305) + Op(47).W(4), S().B(1)},
        {"48 negates a boolean", Byte(0) + Op(48) + Byte(7) + Op(48), S().B(1).B(0)},
        {"49 jumps on zero", Byte(0) + Op(49).A(CodeStart + 10) + Int(1) + Int(2), S().W(2)},
        {"49 falls through otherwise", Byte(1) + Op(49).A(CodeStart + 10) + Int(1) + Int(2), S().W(1).W(2)},
        {"50 never jumps", Byte(0) + Op(50).A(CodeStart + 10) + Int(1) + Int(2), S().W(1).W(2)},
        {"51 jumps on not zero", Byte(9) + Op(51).A(CodeStart + 10) + Int(1) + Int(2), S().W(2)},
        {"52 jumps", Op(52).A(CodeStart + 8) + Int(1) + Int(2), S().W(2)},
        {"53 jumps to T", Addr(CodeStart + 9) + Op(53) + Int(1) + Int(2), S().W(2)},
        {"54 pushes through an address", Addr(CodeStart + 1) + Op(54).W(4), S().A(CodeStart + 1)},
        {"55 pushes a global", Op(55).W(2).A(CodeStart + 8) + Op(60).W(0x1234), S().W(0x1234).W(0x1234)},
        {"56 stores through an address", Int(0x0102) + Addr(0x30000) + Op(56).W(2) + Op(55).W(2).A(0x30000),
         S().W(0x0102)},
        {"57 pops to a global", Int(99) + Op(57).W(2).A(0x30000) + Op(55).W(2).A(0x30000), S().W(99)},
        {"60 to 64 push immediates", Int(1) + Real(2) + Long(3) + Byte(4) + Addr(5), S().W(1).R(2).L(3).B(4).A(5)},
        {"65 adds a field's offset", Addr(1000) + Op(65).W(-8), S().A(992)},
        {"71 takes the smaller integer", Int(4) + Int(-3) + Op(71), S().W(-3)},
        {"72 moves bytes",
         Long(0x0A0B0C0D) + Op(57).W(4).A(0x30000) + Addr(0x30000) + Addr(0x30010) + Int(4) + Op(72) +
             Op(55).W(4).A(0x30010),
         S().L(0x0A0B0C0D)},
        {"73 duplicates", Int(7) + Op(73).W(2), S().W(7).W(7)},
        {"73 drops with a negative count", Int(7) + Int(8) + Op(73).W(-2), S().W(7)},
        {"74 reserves and drops", Int(7) + Op(74).W(4) + Op(74).W(-4), S().W(7)},
        {"75 indexes from the low bound", Addr(1000) + Int(2) + Int(5) + Int(2) + Op(75).W(12).W(4), S().A(1004)},
        {"75 indexes within the bounds", Addr(1000) + Int(2) + Int(5) + Int(5) + Op(75).W(12).W(0), S().A(1036)},
        {"83 to 85: sine, cosine, arctangent", Real(0) + Op(83) + Real(0) + Op(84) + Real(1) + Op(85),
         S().R(0).R(1).R(static_cast<float>(std::atan(1.0)))},
        {"86 rounds halves to even", Real(2.5f) + Op(86) + Real(-3.5f) + Op(86), S().W(2).W(-4)},
        {"87 truncates", Real(-2.7f) + Op(87), S().W(-2)},
        {"88 widens an integer", Int(-3) + Op(88), S().R(-3)},
        {"117 zero-extends a byte", Byte(200) + Op(117), S().W(200)},
        {"118 keeps the low byte", Int(0x1234) + Op(118), S().B(0x34)},
        {"120 and 121 convert degrees", Real(180) + Op(120) + Real(static_cast<float>(std::numbers::pi / 2)) + Op(121),
         S().R(static_cast<float>(std::numbers::pi)).R(90)},
        {"179 and 180 take the smaller and larger real", Real(1) + Real(2) + Op(179) + Real(1) + Real(2) + Op(180),
         S().R(1).R(2)},
        {"241 pushes the drawing's version", Op(241), S().R(4.5f)},
        {"222/1 drops its arguments", Addr(1) + Int(2) + Int(3) + Op(222, 1), S()},
        {"222/40 numbers function keys", Int(315) + Op(222, 40) + Int(349) + Op(222, 40) + Int(65) + Op(222, 40),
         S().W(1).W(20).W(-1)},
        {"222/49 to 51: and, or, exclusive or",
         Int(12) + Int(10) + Op(222, 49) + Int(12) + Int(10) + Op(222, 50) + Int(12) + Int(10) + Op(222, 51),
         S().W(8).W(14).W(6)},
        {"222/52 to 54 test, set and clear bits",
         Int(5) + Int(2) + Op(222, 52) + Int(5) + Int(15) + Op(222, 53) + Int(5) + Int(0) + Op(222, 54),
         S().B(1).W(-32763).W(4)},
        {"222/113 finds odd integers", Int(-3) + Op(222, 113) + Int(4) + Op(222, 113), S().B(1).B(0)},
        {"222/117 takes the tangent", Real(0) + Op(222, 117), S().R(0)},
        {"222/138 accepts any string", StringArg(0x30000, 10) + Op(222, 138), S().B(1)},
        {"222/189 knows the keys that end a command", Int(27) + Op(222, 189) + Int(65) + Op(222, 189), S().B(1).B(0)},
    };
    for (const StackCase& c : cases) {
        MacroRunOf run(c.code + End());
        EXPECT_THAT(run.host.errors, IsEmpty()) << c.what;
        // Without this, a macro that stopped or yielded early could pass with a stack that happens
        // to match.
        EXPECT_EQ(run.machine.GetStatus(), MacroMachine::Status::Ended) << c.what;
        // Comparing raw bytes checks the width of a result as well as its value: a byte 1 and a
        // word 1 differ. It also catches operands left behind.
        EXPECT_EQ(run.StackBytes(), c.stack.bytes) << c.what;
    }
}

struct StopCase {
    const char* what;
    Code code;
    Msg message;
};

TEST(MacroMachine, StopsWithTheMessageAndThePosition) {
    // The loops jump back to offsets that include the 5 bytes of op 77 put in front below: the
    // case's own code starts at CodeStart + 5, so CodeStart + 8 is what follows a three-byte first
    // operation. Changing that prefix moves these targets. Each pass reserves, duplicates or
    // pushes more until the stack is full.
    const StopCase cases[] = {
        {"76: stack full", Op(74).W(0x7FFF) + Int(1) + Op(52).A(CodeStart + 8), msg::MacroStackFull},
        {"76: op 74 reserves past the limit", Op(74).W(0x7FFF) + Op(52).A(CodeStart + 5), msg::MacroStackFull},
        {"76: op 73 duplicates past the limit", Int(1) + Op(73).W(0x7FFF) + Op(52).A(CodeStart + 8),
         msg::MacroStackFull},
        {"77: stack empty", Op(87), msg::MacroStackEmpty},
        {"80: index past high", Addr(1000) + Int(2) + Int(5) + Int(6) + Op(75).W(12).W(0), msg::MacroIndexOutOfRange},
        {"80: index below low", Addr(1000) + Int(2) + Int(5) + Int(1) + Op(75).W(12).W(0), msg::MacroIndexOutOfRange},
        {"81: past the code", Op(52).A(MacroMemory::CodeLimit + 1), msg::MacroCodeOutOfRange},
        {"82: op 229", Op(229), msg::MacroUnknownOp},
        {"82: 222/3", Op(222, 3), msg::MacroUnknownOp},
        {"82: 222/242 has no service", Op(222, 242), msg::MacroUnknownOp},
        {"82: 222 beyond its table", Op(222, 254), msg::MacroUnknownOp},
        {"1228: op 70", Op(70), msg::MacroStopped},
        {"1539: tangent of a right angle", Real(static_cast<float>(std::numbers::pi / 2)) + Op(222, 117),
         msg::MacroTangentInfinite},
        {"1540: real division by 0", Real(1) + Real(0) + Op(17), msg::MacroRealDivisionByZero},
        {"integer division by 0", Int(1) + Int(0) + Op(3), msg::MacroWholeDivisionByZero},
        {"integer remainder by 0", Int(1) + Int(0) + Op(4), msg::MacroWholeDivisionByZero},
        {"byte division by 0", Byte(1) + Byte(0) + Op(24), msg::MacroWholeDivisionByZero},
        {"byte remainder by 0", Byte(1) + Byte(0) + Op(25), msg::MacroWholeDivisionByZero},
        {"op 18 with S = 0", Real(0) + Real(7) + Op(18), msg::MacroRealRemainderByZero},
        {"a read outside the memory", Op(55).W(4).A(0xFFFFFFF0), msg::MacroOutsideMemory},
        {"a write outside the memory", Int(1) + Op(57).W(2).A(0x900000), msg::MacroOutsideMemory},
    };
    for (const StopCase& c : cases) {
        // The first word, 42, is the position each message must end with; the second must not show
        // up there.
        MacroRunOf run(Op(77).W(42).W(7) + c.code + End());
        EXPECT_EQ(run.machine.GetStatus(), MacroMachine::Status::Stopped) << c.what;
        EXPECT_THAT(run.host.errors, ElementsAre(ErrorText(c.message, 42))) << c.what;
        // A stopped macro asks the program for no further state.
        EXPECT_EQ(run.next, StateId::None) << c.what;
    }
}

TEST(MacroMachine, RealDivisionByZeroConsumesBothOperands) {
    // The 5 marks the bottom: finding it alone shows that 1 and 0 were both popped and no quotient
    // was pushed before the stop.
    MacroRunOf run(Int(5) + Real(1) + Real(0) + Op(17) + End());
    EXPECT_EQ(run.StackBytes(), S().W(5).bytes);
}

TEST(MacroMachine, UnknownEscapesShowABoxFirstExceptTheFirst) {
    MacroRunOf second(Op(223, 56) + End());
    // The wording differs between the two tables, down to the capital and the blank before the
    // number, and is compared exactly.
    EXPECT_THAT(second.host.boxes, ElementsAre("Unknown op in opcode 2 : 56"));
    MacroRunOf third(Op(224, 107) + End());
    EXPECT_THAT(third.host.boxes, ElementsAre("unknown op in opcode3 : 107"));
    MacroRunOf first(Op(222, 82) + End());
    EXPECT_THAT(first.host.boxes, IsEmpty());

    // These two numbers show their box and let the macro go on to its end, unlike 222/242 among
    // the stop cases, which stops it.
    MacroRunOf missing(Op(222, 146) + Op(222, 240) + End());
    EXPECT_THAT(missing.host.boxes, ElementsAre("evm 146 not found", "evm 240 not found"));
    EXPECT_EQ(missing.machine.GetStatus(), MacroMachine::Status::Ended);
}

TEST(MacroMachine, FetchesUpToTheCodeLimitAndNotBeyond) {
    // The first run jumps to the limit before anything is laid there, so its outcome is of no
    // interest and its errors are cleared below.
    Code atLimit = Op(52).A(MacroMemory::CodeLimit);
    MacroRunOf run(atLimit);
    // Op 66 ends the macro, so a status of Ended shows that the byte at the limit itself was
    // fetched. One byte further is the case "81: past the code" above.
    run.memory.PutByte(MacroMemory::CodeLimit, 66);
    run.machine.MacroSetCode(CodeStart);
    run.host.errors.clear();
    run.machine.MacroRun();
    EXPECT_EQ(run.machine.GetStatus(), MacroMachine::Status::Ended);
    EXPECT_THAT(run.host.errors, IsEmpty());
}

// A procedure with one integer argument that returns it doubled, called from the main program.
TEST(MacroMachine, CallsAndReturnsWithAFunctionResult) {
    const MacroAddr procedure = CodeStart + 0x40;
    Code main = Int(21) + Op(67).A(procedure).W(0) + End();
    // Filled up to 0x40 bytes so that the body appended below starts exactly at the procedure's
    // address. A main program longer than that would be cut off.
    main.bytes.resize(0x40, '\0');
    // The argument lies below the two links: at FP - 10.
    const Code body = Op(58).W(2).W(0).W(-10) + Op(73).W(2) + Op(0) + Op(69).W(2).W(2);
    MacroRunOf run(main + body);
    EXPECT_THAT(run.host.errors, IsEmpty());
    EXPECT_EQ(run.StackBytes(), S().W(42).bytes);
    EXPECT_EQ(run.machine.GetStatus(), MacroMachine::Status::Ended);
}

TEST(MacroMachine, LocalsAreReachedThroughTheStaticLink) {
    // Main, outer and inner each get a slot of 0x40 bytes; the resizes below keep the code in line
    // with these addresses.
    const MacroAddr outer = CodeStart + 0x40;
    const MacroAddr inner = CodeStart + 0x80;
    Code main = Op(67).A(outer).W(0) + End();
    main.bytes.resize(0x40, '\0');
    // outer: a local of 2 bytes at FP + 4, set to 5, then a call of inner one level down.
    Code outerBody = Op(74).W(2) + Int(5) + Op(59).W(2).W(0).W(4) + Op(67).A(inner).W(0) + Op(68).W(0);
    outerBody.bytes.resize(0x40, '\0');
    // inner: push outer's local through its static link, add 1, store it back there, return.
    const Code innerBody = Op(58).W(2).W(1).W(4) + Int(1) + Op(0) + Op(59).W(2).W(1).W(4) + Op(76).W(1).W(4) +
                           Op(54).W(2) + Op(57).W(2).A(0x30000) + Op(68).W(0);
    MacroRunOf run(main + outerBody + innerBody);
    EXPECT_THAT(run.host.errors, IsEmpty());
    EXPECT_EQ(run.memory.GetInt(0x30000), 6);
    // Main has no results of its own, so anything left here would be a local or a link that a
    // return did not remove.
    EXPECT_EQ(run.StackBytes(), "") << "every frame was dropped";
}

TEST(MacroMachine, AReturnToAddressZeroStopsWithoutAMessage) {
    MacroRunOf run(Int(0));
    const Code code = Op(68).W(0);
    // Op 68 is written over the first code, and the pointers are set by hand, to reach a return
    // that no call came before.
    run.memory.MacroPut(code.bytes.data(), CodeStart, code.bytes.size());
    run.machine.MacroSetCode(CodeStart);
    run.machine.SetFramePointer(0x30000);  // whose return-address cell holds 0
    // The first run went through code without an end; what it reported does not belong to this
    // test.
    run.host.errors.clear();
    run.machine.MacroRun();
    EXPECT_EQ(run.machine.GetStatus(), MacroMachine::Status::Stopped);
    EXPECT_THAT(run.host.errors, IsEmpty());
}

TEST(MacroMachine, TypesKeysAndEndsTheProgram) {
    // The Int behind op 99 is there to show that it never runs: it would leave two bytes on the
    // stack.
    Code code = StringArg(0x30000, 80) + Op(99) + Int(1);
    MacroRunOf run(Int(0));  // only for its memory
    // Written after the first run and before the second, which is the one that reads it. A 0xFF
    // marks the next character as a special key: ';' is 59, and 256 + 59 gives the 315 expected
    // below.
    run.memory.PutStr(0x30000, "ab\xFF;");
    run.memory.MacroPut(code.bytes.data(), CodeStart, code.bytes.size());
    run.machine.MacroSetStack(StackBase);
    run.machine.MacroSetCode(CodeStart);
    run.machine.MacroRun();
    EXPECT_THAT(run.host.keys, ElementsAre(97, 98, 315));
    EXPECT_EQ(run.machine.GetStatus(), MacroMachine::Status::EndedTyping);
    EXPECT_EQ(run.StackBytes(), "") << "nothing after op 99 ran";

    run.host.keys.clear();
    // A 0xFF with nothing after it types no key.
    run.memory.PutStr(0x30000, "a\xFF");
    // Both pointers are set again, since the run before has moved them.
    run.machine.MacroSetStack(StackBase);
    run.machine.MacroSetCode(CodeStart);
    run.machine.MacroRun();
    EXPECT_THAT(run.host.keys, ElementsAre(97));
}

TEST(MacroMachine, PassesDisplayAndProgramOperationsToTheProgram) {
    // The byte before op 232 decides its display flags, 592 for 1 and 128 for 0, and the integers
    // before 222/244 and 222/250 are handed on as they are. There are 21 operations but 20 calls,
    // so a call cannot be matched to its operation by counting alone.
    MacroRunOf run(Op(126) + Op(128) + Op(134) + Op(149) + Op(207) + Op(208) + Byte(1) + Op(232) + Byte(0) + Op(232) +
                   Op(222, 77) + Op(222, 78) + Op(222, 79) + Op(222, 174) + Op(222, 175) + Op(222, 176) + Int(3) +
                   Op(222, 244) + Int(2) + Op(222, 250) + Op(223, 9) + Op(223, 110) + Op(223, 111) + Op(223, 122) +
                   Op(223, 123) + End());
    EXPECT_THAT(run.host.calls,
                ElementsAre("clear labels", "show labels", "display 64", "beep", "status 0", "status 1", "display 592",
                            "display 128", "display 64", "regen", "status 2", "status 3", "status 4", "guard 3",
                            "work layer 2", "symbol refs", "open", "save", "begin", "end"));
    EXPECT_THAT(run.host.errors, IsEmpty());
}

TEST(MacroMachine, WritesStringsIntoTheMacrosVariables) {
    MacroRunOf run(Int(0));
    // Op 223/80 writes the host's macro folder to 0x30000, op 222/139 empties the string at
    // 0x30100, and op 223/139 with 0 turns the hints off.
    const Code code = Addr(0) + StringArg(0x30000, 80) + Op(223, 80) + StringArg(0x30100, 80) + Op(222, 139) + Byte(0) +
                      Op(223, 139) + End();
    // Text is laid in so that emptying the string makes a visible difference.
    run.memory.PutStr(0x30100, "old");
    run.memory.MacroPut(code.bytes.data(), CodeStart, code.bytes.size());
    run.machine.MacroSetStack(StackBase);
    run.machine.MacroSetCode(CodeStart);
    run.machine.MacroRun();
    EXPECT_EQ(run.memory.MacroGetStr(0x30000), "/home/me/macros");
    EXPECT_EQ(run.memory.MacroGetStr(0x30100), "");
    // A single two-byte 0 is all that may remain of the three operations and their arguments.
    EXPECT_EQ(run.StackBytes(), S().W(0).bytes);
    EXPECT_FALSE(run.machine.MacroHintsAllowed());
}

TEST(MacroMachine, DrawsRandomNumbersFromOneSeedPerSession) {
    // The results lie one after another: two reals at offsets 0 and 4, an integer below 10 at
    // offset 8, and at offset 10 the draw with a bound of 0, which must give 0 rather than fail.
    const Code draws = Op(247) + Op(247) + Int(10) + Op(248) + Int(0) + Op(248) + End();
    // Two machines with equal seeds, so neither may take anything from the other or from the
    // clock.
    MacroRunOf a(draws, 7);
    MacroRunOf b(draws, 7);
    EXPECT_EQ(a.StackBytes(), b.StackBytes()) << "one seed gives one sequence";
    const float first = a.memory.GetReal(StackBase);
    const float second = a.memory.GetReal(StackBase + 4);
    EXPECT_NE(first, second) << "draws within one tick differ";
    EXPECT_GE(first, 0.0f);
    EXPECT_LT(first, 1.0f);
    EXPECT_GE(a.memory.GetInt(StackBase + 8), 0);
    EXPECT_LT(a.memory.GetInt(StackBase + 8), 10);
    EXPECT_EQ(a.memory.GetInt(StackBase + 10), 0);
}

TEST(MacroMachine, YieldsToServicesAndCommandsAndGoesOnAfterThem) {
    struct Case {
        Code op;
        StateId state;
    };
    // In the 224 table the state does not follow from the number by adding: 0 gives 500, but 106
    // gives 560.
    const Case cases[] = {
        {Op(96), StateId::MacroGetPoint},
        {Op(222, 10), StateId::MacroSelectWithMessage},
        {Op(222, 253), StateId::MacroGetPlainPolyline},
        {Op(223, 134), StateId::MacroPlotMode},
        {Op(224, 0), StateId{500}},
        {Op(224, 106), StateId{560}},
        {Op(224, 69), StateId::MacroSaveImage},
    };
    for (const Case& c : cases) {
        // The constructor's run comes back at the yield, before Int(9) has been carried out.
        MacroRunOf run(c.op + Int(9) + End());
        EXPECT_EQ(run.next, c.state);
        EXPECT_EQ(run.machine.GetStatus(), MacroMachine::Status::Running);
        // The second run takes up the operation behind the yield without the pointers being set
        // again, pushes the 9 and reaches the end, so there is no further state.
        EXPECT_EQ(run.machine.MacroRun(), StateId::None);
        EXPECT_EQ(run.StackBytes(), S().W(9).bytes) << "it went on after the service";
    }

    // These two tell the host which kind is meant before they yield, with 2 from op 87 and 1 from
    // op 92.
    MacroRunOf slab(Op(224, 87) + End());
    EXPECT_EQ(slab.next, StateId{1012});
    EXPECT_THAT(slab.host.calls, ElementsAre("slab 2"));
    MacroRunOf polygon(Op(224, 92) + End());
    EXPECT_EQ(polygon.next, StateId{1015});
    EXPECT_THAT(polygon.host.calls, ElementsAre("slab 1"));
}

TEST(MacroMachine, ABreakStopsALoopThatAsksNothing) {
    // A jump to itself neither ends nor yields, so the host's answer is the one way out. The
    // machine is built by hand because that answer must be set before the run starts; in
    // MacroRunOf the constructor would never return.
    MacroMemory memory = *MacroMemory::FromBytes(MacroFile(Op(52).A(CodeStart)));
    RecordingHost host;
    host.breakAnswer = -1;
    MacroMachine machine(memory, host, 1);
    machine.MacroSetStack(StackBase);
    machine.MacroSetCode(CodeStart);
    EXPECT_EQ(machine.MacroRun(), StateId::None);
    EXPECT_EQ(machine.GetStatus(), MacroMachine::Status::Stopped);
    // The position is 0 because the loop has no op 77.
    EXPECT_THAT(host.errors, ElementsAre(ErrorText(msg::MacroBroken, 0)));
    EXPECT_FALSE(machine.Running());
}

TEST(MacroMachine, EveryTableHasItsSize) {
    EXPECT_EQ(OpRows(OpTable::Main).size(), 256u);
    // Numbers start at 0, so the last one is 253: the yield test uses it, and 254 is refused among
    // the stop cases.
    EXPECT_EQ(OpRows(OpTable::Escape222).size(), 254u);
    EXPECT_EQ(OpRows(OpTable::Escape223).size(), 140u);
    EXPECT_EQ(OpRows(OpTable::Escape224).size(), 214u);
}

}  // namespace
}  // namespace zk
