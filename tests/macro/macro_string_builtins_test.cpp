/*
 * Runs short assembled macro programs that call the string, character and number conversion ops,
 * and compares the macro memory afterwards. Strings are placed at fixed addresses, the program
 * pushes its arguments and calls an op, and the result is read from a variable or from the bottom
 * of the stack. A refused op shows as one host error and an unchanged variable. The last test
 * needs a drawing, since distance and angle texts depend on its units.
 */
#include "macro/builtins/string_builtins.h"

#include <gmock/gmock.h>

#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/quiet_host.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// The variables lie 0x200, or 512, bytes apart, which leaves room for the longest string declared
// here, 255 characters, without reaching the next one.
constexpr MacroAddr A = 0x2000, B = 0x2200, Target = 0x2400;

struct MacroRun : BuiltinRun {
    // The leading op 77 records position 5 in the program, which a stop message then quotes. Both
    // strings must be in memory before Go(), as the program reads them while it runs.
    MacroRun(const Code& code, std::string_view a, std::string_view b = "")
        : BuiltinRun(Op(77).W(5).W(0) + code + End()) {
        memory.PutStr(A, a);
        memory.PutStr(B, b);
        Go();
    }
    std::string Str(MacroAddr at = A) { return memory.MacroGetStr(at); }
    std::vector<std::string> Stops() const { return host.errors; }
};

// The 5 is the position set at the start of the program in MacroRun.
std::string Stop(Msg message) { return GetMsg(message) + " 5"; }

// Each case changes the string A, from a start, and may be refused.
struct TextCase {
    const char* what;
    std::string a;
    std::string b;
    Code code;
    std::string result;
    // Empty when the op must succeed. Otherwise result repeats the starting text, as a refusal may
    // not change it.
    std::optional<Msg> stop;
};

TEST(MacroStrings, ChangeTheVariablesOrRefuseAndLeaveThem) {
    // StringArg passes a variable together with its greatest length. The order of the arguments
    // differs by op: 106 takes the destination first and then the source, whereas 103 takes the
    // source first and the destination last.
    const Code a20 = StringArg(A, 20), b20 = StringArg(B, 20);
    // Positions count from 1: three characters from 2 in "kitchen" are "itc", and deleting two
    // from 2 in "abcde" leaves "ade". An insert needs an existing character to stand before, so 4
    // is refused in "abc". It also needs one place to spare: "abc" with "XY" makes 5 and is
    // refused in a variable of 5. Joining, padding and writing an integer cut the text to fit,
    // while a part or an assignment that is too long is refused.
    const TextCase cases[] = {
        {"join, cut at the second bound", "abcdef", "ghijkl", Code{}.B(60).W(10).B(60).W(0).B(64).A(A) + b20 + Op(100),
         "abcdefghij"},
        {"join", "ab", "cd", a20 + b20 + Op(100), "abcd"},
        {"part", "", "kitchen", b20 + Int(2) + Int(3) + a20 + Op(103), "itc"},
        {"empty part", "old", "kitchen", b20 + Int(2) + Int(0) + StringArg(A, 0) + Op(103), ""},
        {"part too long for its variable", "old", "kitchen", b20 + Int(1) + Int(4) + StringArg(A, 3) + Op(103), "old",
         msg::MacroSubstringTooLong},
        {"delete the last", "x", "", a20 + Int(1) + Int(1) + Op(104), ""},
        {"delete beyond the end", "x", "", a20 + Int(1) + Int(2) + Op(104), "x", msg::MacroDeleteOutside},
        {"delete before the start", "x", "", a20 + Int(0) + Int(1) + Op(104), "x", msg::MacroDeleteOutside},
        {"delete in the middle", "abcde", "", a20 + Int(2) + Int(2) + Op(104), "ade"},
        {"insert before the last", "abc", "XY", a20 + b20 + Int(3) + Op(105), "abXYc"},
        {"insert at the end", "abc", "XY", a20 + b20 + Int(4) + Op(105), "abc", msg::MacroInsertRefused},
        {"insert without one more place", "abc", "XY", StringArg(A, 5) + b20 + Int(1) + Op(105), "abc",
         msg::MacroInsertRefused},
        {"assign", "old", "new text", a20 + b20 + Op(106), "new text"},
        {"assign too long", "old", "new text", StringArg(A, 7) + b20 + Op(106), "old", msg::MacroStringTooLong},
        {"empty", "old", "x", b20 + a20 + Op(222, 48), ""},
        {"empty a broken variable", "old", "x", b20 + Int(0) + Int(2) + Addr(A) + Op(222, 48), "old",
         msg::MacroStringVariableBroken},
        {"pad", "ab", "", a20 + Int(5) + Byte('.') + Op(109), "ab..."},
        {"pad within the variable", "ab", "", StringArg(A, 3) + Int(5) + Byte('.') + Op(109), "ab."},
        {"count up", "Door19", "", a20 + Op(110), "Door20"},
        {"upper case, accents too", "t\xE9te", "", a20 + Byte(1) + Op(102), "T\xC9TE"},
        {"lower case", "HALL", "", a20 + Byte(0) + Op(102), "hall"},
        {"integer as text, cut to the variable", "", "", Int(-1234) + StringArg(A, 3) + Op(111), "-12"},
        {"long as text", "", "", Long(70000) + a20 + Op(222, 122), "70000"},
        {"real as text", "", "", Real(1.5f) + a20 + Op(113), "1.50"},
    };
    for (const TextCase& c : cases) {
        MacroRun run(c.code, c.a, c.b);
        EXPECT_EQ(run.Str(), c.result) << c.what;
        // A refusal must be reported exactly once. The stack is compared only for runs that
        // succeed, where the op has to have removed all its arguments.
        if (c.stop) {
            EXPECT_THAT(run.Stops(), ElementsAre(Stop(*c.stop))) << c.what;
        } else {
            EXPECT_THAT(run.Stops(), IsEmpty()) << c.what;
            EXPECT_EQ(run.machine.Stack().Pointer(), StackBase) << c.what;
        }
    }
}

// Each case pushes one value: a byte, a boolean, an integer or a long.
struct ValueCase {
    const char* what;
    std::string a;
    std::string b;
    Code code;
    std::int32_t pushed;
    // Bytes that the value takes on the stack: 1 for a byte or boolean, 2 for an integer, 4 for a
    // long.
    int size;
};

TEST(MacroStrings, CompareSearchAndTestCharacters) {
    const Code a20 = StringArg(A, 20), b20 = StringArg(B, 20);
    // Op 107 compares whole strings for a count of -1, so "ab" differs from "abc", and treats 0
    // like 1. Op 108 looks for the first string in the second, from a position counted from 1: "a"
    // in "baba" from 3 is found at 4, and a miss gives 0. The character ops 122 to 125 know plain
    // letters only and leave 0xE9 alone, unlike op 102 in the test above, which does raise
    // accents. Rounding takes ties to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and
    // truncating goes towards zero.
    const ValueCase cases[] = {
        {"length", "kitchen", "", a20 + Op(101), 7, 2},
        {"whole compare, a longer b", "ab", "abc", a20 + b20 + Int(-1) + Op(107), 0, 1},
        {"whole compare, two empty", "", "", a20 + b20 + Int(-1) + Op(107), 1, 1},
        {"first two", "abX", "abY", a20 + b20 + Int(2) + Op(107), 1, 1},
        {"count 0 compares the first", "aX", "aY", a20 + b20 + Int(0) + Op(107), 1, 1},
        {"search from 3 finds the fourth", "a", "baba", a20 + b20 + Int(3) + Op(108), 4, 2},
        {"search misses", "z", "baba", a20 + b20 + Int(1) + Op(108), 0, 2},
        {"upper", "", "", Byte('q') + Op(122), 'Q', 1},
        {"upper leaves accents", "", "", Byte(0xE9) + Op(122), 0xE9, 1},
        {"lower", "", "", Byte('Q') + Op(123), 'q', 1},
        {"is upper", "", "", Byte('Q') + Op(124), 1, 1},
        {"is lower of an accent", "", "", Byte(0xE9) + Op(125), 0, 1},
        {"round a half to even", "", "", Real(2.5f) + Op(222, 120), 2, 4},
        {"round the next half to even", "", "", Real(3.5f) + Op(222, 120), 4, 4},
        {"truncate", "", "", Real(-3.7f) + Op(222, 121), -3, 4},
    };
    for (const ValueCase& c : cases) {
        MacroRun run(c.code, c.a, c.b);
        EXPECT_THAT(run.Stops(), IsEmpty()) << c.what;
        // The read must match the width pushed, as a wider one would take in bytes beyond the
        // value.
        const std::int32_t pushed = c.size == 1   ? run.memory.GetByte(StackBase)
                                    : c.size == 2 ? run.memory.GetInt(StackBase)
                                                  : run.memory.GetLong(StackBase);
        EXPECT_EQ(pushed, c.pushed) << c.what;
        // With the arguments gone, the result begins at StackBase and the pointer stands exactly
        // its size above.
        EXPECT_EQ(run.machine.Stack().Pointer(), StackBase + c.size) << c.what;
    }
}

TEST(MacroStrings, ParseNumbersIntoTheirVariablesOnlyWhenTheyParse) {
    const Code a20 = StringArg(A, 20);
    struct Case {
        std::string text;
        // 200 and 201 are ops of their own, while 123 stands for the extended op 222/123.
        int op;
        bool parses;
    };
    // Text with trailing letters doesn't parse, and a comma is accepted as the decimal sign, so
    // "2,5" reads as 2.5.
    for (const Case& c : {Case{"70000", 200, true},
                          {"12x", 200, false},
                          {"70000", 123, true},
                          {"2,5", 201, true},
                          {"abc", 201, false}}) {
        MacroRun run(a20 + Addr(Target) + (c.op == 123 ? Op(222, 123) : Op(c.op)), c.text);
        EXPECT_EQ(run.memory.GetByte(StackBase), c.parses ? 1 : 0) << c.text << " " << c.op;
        // An integer too large for 16 bits still counts as parsed, but 70000 - 65536 = 4464 is
        // what arrives. The same text through op 123 keeps its full value, as the target is a
        // long.
        if (c.op == 200) {
            EXPECT_EQ(run.memory.GetInt(Target), c.parses ? static_cast<std::int16_t>(70000) : 0) << "the low 16 bits";
        } else if (c.op == 123) {
            EXPECT_EQ(run.memory.GetLong(Target), 70000);
        } else {
            EXPECT_FLOAT_EQ(run.memory.GetReal(Target), c.parses ? 2.5f : 0);
        }
    }
}

class MacroUnitTexts : public DrawingTest {};

TEST_F(MacroUnitTexts, DistancesAndAnglesFollowTheDrawingsUnitsAndFitTheirVariable) {
    MacroRun distance(Real(6400) + StringArg(A, 255) + Op(112), "");
    // The text must have at least two characters, or the run below with a variable of length 1
    // would cut nothing.
    EXPECT_GT(distance.Str().size(), 1u);
    MacroRun cut(Real(6400) + StringArg(A, 1) + Op(112), "");
    EXPECT_EQ(cut.Str(), distance.Str().substr(0, 1));
    // The angle goes in as radians, a quarter turn here. The check looks for "90" anywhere, so
    // signs or decimals that the drawing's format adds don't matter.
    MacroRun angle(Real(1.5707964f) + StringArg(A, 255) + Op(114), "");
    EXPECT_NE(angle.Str().find("90"), std::string::npos) << angle.Str();
}

}  // namespace
}  // namespace zk
