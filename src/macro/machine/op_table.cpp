/*
 * Maps the byte codes to what the machine does for them, and holds the small operations that need
 * little more than the stack, the memory and the registers. OpRows gives MacroStep one of four
 * tables, chosen by the escape byte, built in layers at first use and then kept. An operation
 * takes operands from the code in the order in which they stand there, and arguments from the
 * stack, last pushed first. On a bad argument it calls MacroError and returns without a result.
 * Call, Return, ReturnResult and the operations on local variables share one frame layout and have
 * to change together.
 */
#include "macro/machine/op_table.h"
#include "base/text/code_page.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/machine/state_id.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/entity_access.h"
#include "macro/builtins/entity_builtins.h"
#include "macro/builtins/fence_builtins.h"
#include "macro/builtins/layer_builtins.h"
#include "macro/builtins/math_builtins.h"
#include "macro/builtins/message_builtins.h"
#include "macro/builtins/plot_builtins.h"
#include "macro/builtins/program_builtins.h"
#include "macro/builtins/screen_builtins.h"
#include "macro/builtins/string_builtins.h"
#include "macro/builtins/symbol_builtins.h"
#include "macro/builtins/vertex_builtins.h"
#include "macro/builtins/view_builtins.h"
#include "macro/dialog/dialog_ops.h"
#include "macro/files/file_ops.h"
#include "macro/machine/entity_ops.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/sysvars/system_variables.h"

namespace zk {
namespace {

using Kind = OpRow::Kind;
using Machine = MacroMachine;
using Host = MacroHost;

// Integers wrap in 16 bits and bytes in 8, as the macro's own arithmetic does.
std::int16_t Wrap16(long value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

// T is the top of the stack and S the value below it, so S is the left operand: pushing 7 and then
// 2 for a subtraction gives 5. The work is done in long and wrapped at the end: 32767 + 1 comes
// out as -32768.
template <class Fn>
void IntegerOp(Machine& m, Fn fn) {
    const long t = m.Stack().PopInt();
    const long s = m.Stack().PopInt();
    m.Stack().PushInt(Wrap16(fn(s, t)));
}

// The same operand order as for integers, with no check of the result: what fn answers is pushed
// as it is.
template <class Fn>
void RealOp(Machine& m, Fn fn) {
    const double t = m.Stack().PopReal();
    const double s = m.Stack().PopReal();
    m.Stack().PushReal(fn(s, t));
}

// Works in unsigned and keeps the low 8 bits: 200 + 100 is 300 and leaves 44, and 3 - 5 leaves
// 254.
template <class Fn>
void ByteOp(Machine& m, Fn fn) {
    const unsigned t = m.Stack().PopByte();
    const unsigned s = m.Stack().PopByte();
    m.Stack().PushByte(static_cast<std::uint8_t>(fn(s, t)));
}

// T selects how both operands are popped: double as reals, long as integers, and any other type,
// here unsigned, as bytes. It has to match what the macro pushed, or the operands are misread.
template <class T, class Fn>
void Compare(Machine& m, Fn fn) {
    T t;
    T s;
    if constexpr (std::is_same_v<T, double>) {
        t = m.Stack().PopReal();
        s = m.Stack().PopReal();
    } else if constexpr (std::is_same_v<T, long>) {
        t = m.Stack().PopInt();
        s = m.Stack().PopInt();
    } else {
        t = m.Stack().PopByte();
        s = m.Stack().PopByte();
    }
    m.Stack().PushBool(fn(s, t));
}

// Division truncates toward zero and the remainder takes the sign of S: -7 and 2 give -3 and -1.
// -32768 / -1 is 32768 in long and wraps back to -32768. A zero divisor stops the macro with both
// operands gone and no result pushed.
void IntegerDivide(Machine& m, bool remainder) {
    const long t = m.Stack().PopInt();
    const long s = m.Stack().PopInt();
    if (t == 0) {
        m.MacroError(msg::MacroWholeDivisionByZero);
        return;
    }
    m.Stack().PushInt(Wrap16(remainder ? s % t : s / t));
}

// Bytes are unsigned here: 200 by 7 gives 28, remainder 4. Neither result can exceed S, so the
// cast loses nothing.
void ByteDivide(Machine& m, bool remainder) {
    const unsigned t = m.Stack().PopByte();
    const unsigned s = m.Stack().PopByte();
    if (t == 0) {
        m.MacroError(msg::MacroWholeDivisionByZero);
        return;
    }
    m.Stack().PushByte(static_cast<std::uint8_t>(remainder ? s % t : s / t));
}

// The divisor is tested first, so that a zero, negative zero included, stops the macro instead of
// pushing an infinity or a NaN.
void RealDivide(Machine& m) {
    const double t = m.Stack().PopReal();
    const double s = m.Stack().PopReal();
    if (t == 0) {
        m.MacroError(msg::MacroRealDivisionByZero);
        return;
    }
    m.Stack().PushReal(s / t);
}

// The remainder of T by S: the operands are the other way round from the integer remainder.
void RealRemainder(Machine& m) {
    const double t = m.Stack().PopReal();
    const double s = m.Stack().PopReal();
    if (s == 0) {
        m.MacroError(msg::MacroRealRemainderByZero);
        return;
    }
    // Truncating the quotient gives the remainder the sign of T: with S = 3 and T = -7 the
    // quotient -2.33 becomes -2, and -7 + 6 leaves -1.
    m.Stack().PushReal(t - std::trunc(t / s) * s);
}

// Two blocks of n bytes, compared from the top byte of each downward.
bool BlocksEqual(Machine& m) {
    const std::uint16_t n = m.Fetch<std::uint16_t>();
    MacroStack& stack = m.Stack();
    // Both blocks are released first and compared in place: moving the pointer does not change the
    // bytes, and nothing is pushed until the caller pushes the answer. With n = 2 and the top at
    // 1000 the blocks start at 996 and 998. Blocks of no bytes count as equal.
    stack.SetPointer(stack.Pointer() - 2u * n);
    const MacroAddr lower = stack.Pointer();
    for (unsigned i = n; i-- > 0;) {
        if (m.Memory().GetByte(lower + i) != m.Memory().GetByte(lower + n + i)) {
            return false;
        }
    }
    return true;
}

// The target is fetched whether or not the jump is taken, which leaves the program counter at the
// next instruction when it is not. Op 49 jumps on a zero byte, op 51 on any other.
void JumpIf(Machine& m, bool onZero) {
    const MacroAddr target = m.Fetch<MacroAddr>();
    const bool zero = m.Stack().PopByte() == 0;
    if (zero == onZero) {
        m.Jump(target);
    }
}

// Builds the frame that Return, Frame and the operations on local variables rely on. With the
// stack pointer at 1000, the caller's frame pointer goes to 1000, the static link to 1004 and the
// return address to 1008, which becomes the new frame pointer; the stack goes on at 1012. The
// arguments, pushed before the call, lie below 1000.
void Call(Machine& m) {
    const MacroAddr target = m.Fetch<MacroAddr>();
    const std::uint16_t level = m.Fetch<std::uint16_t>();
    // Worked out before the frame pointer changes, since the level counts from the caller's frame:
    // 0 links to the caller itself, 1 to the frame that the caller links to.
    const MacroAddr staticLink = m.Frame(level);
    m.Stack().PushAddr(m.FramePointer());
    m.Stack().PushAddr(staticLink);
    m.SetFramePointer(m.Stack().Pointer());
    m.Stack().PushAddr(m.ProgramCounter());
    m.Jump(target);
}

// Undoes Call: one move of the pointer releases the locals, the three saved addresses and the
// arguments. With the frame at 1008 and 6 bytes of arguments it goes to 994. The size is only
// peeked at, because the jump replaces the program counter anyway.
void Return(Machine& m) {
    const std::uint16_t paramSize = m.PeekWord();
    const MacroAddr fp = m.FramePointer();
    m.Stack().SetPointer(fp - paramSize - 8);
    // The saved addresses now lie above the stack pointer but are still intact, as nothing has
    // been pushed since.
    m.Jump(m.Memory().GetAddr(fp));
    if (m.ProgramCounter() == 0) {
        // The main program's own return: it has no caller whose frame could be read.
        m.SetStatus(Machine::Status::Stopped);
        return;
    }
    m.SetFramePointer(m.Memory().GetAddr(fp - 8));
}

// The function result replaces the arguments.
void ReturnResult(Machine& m) {
    // Return peeks at the word that follows, so the result size has to be fetched first: the code
    // holds the size of the result, then the size of the arguments.
    const std::uint16_t resultSize = m.Fetch<std::uint16_t>();
    MacroStack& stack = m.Stack();
    const MacroAddr oldTop = stack.Pointer();
    stack.SetPointer(oldTop - resultSize);
    Return(m);
    // Return left the pointer where the arguments began, and the result takes its room from there:
    // from 994, a 4-byte result fills 994 to 997 and the pointer ends at 998.
    stack.SetPointer(stack.Pointer() + resultSize);
    for (unsigned i = 1; i <= resultSize; ++i) {
        m.Memory().PutByte(stack.Pointer() - i, m.Memory().GetByte(oldTop - i));
    }
}

// Only the size comes from the code; the address is popped, so that a computed one, such as that
// of an array element, can be loaded from.
void PushThrough(Machine& m) {
    const std::int16_t n = m.Fetch<std::int16_t>();
    const MacroAddr address = m.Stack().PopAddr();
    m.Stack().PushFrom(address, static_cast<std::uint16_t>(n));
}

// Size and address are both operands, the size first, so nothing is popped.
void PushGlobal(Machine& m) {
    const std::int16_t n = m.Fetch<std::int16_t>();
    const MacroAddr address = m.Fetch<MacroAddr>();
    m.Stack().PushFrom(address, static_cast<std::uint16_t>(n));
}

// The address lies on top of the value. The value's last byte is popped first, so the loop counts
// down and the bytes keep their order in memory: for n = 4 the offsets run 3, 2, 1, 0.
void StoreThrough(Machine& m) {
    const std::uint16_t n = m.Fetch<std::uint16_t>();
    const MacroAddr address = m.Stack().PopAddr();
    for (unsigned i = n; i-- > 0;) {
        m.Memory().PutByte(address + i, m.Stack().PopByte());
    }
}

// The counterpart of PushGlobal, with the same operands in the same order.
void PopGlobal(Machine& m) {
    const std::int16_t n = m.Fetch<std::int16_t>();
    const MacroAddr address = m.Fetch<MacroAddr>();
    m.Stack().PopTo(address, static_cast<std::uint16_t>(n));
}

// The operands are size, level and offset. The level is followed through the static links from the
// current frame, so that a nested procedure reaches the variables of the procedures around it.
void PushLocal(Machine& m) {
    const std::int16_t n = m.Fetch<std::int16_t>();
    const std::int16_t level = m.Fetch<std::int16_t>();
    const std::int16_t offset = m.Fetch<std::int16_t>();
    m.Stack().PushFrom(m.Frame(static_cast<std::uint16_t>(level)) + offset, static_cast<std::uint16_t>(n));
}

void PopLocal(Machine& m) {
    const std::int16_t n = m.Fetch<std::int16_t>();
    const std::uint16_t level = m.PeekWord(0);
    const std::uint16_t offset = m.PeekWord(2);
    // Level and offset were read without moving the program counter, so their 4 bytes are skipped
    // here; otherwise they would be run as instructions.
    m.Jump(m.ProgramCounter() + 4);
    m.Stack().PopTo(m.Frame(level) + offset, static_cast<std::uint16_t>(n));
}

// The literal follows the op in the code and is copied to the stack byte for byte, with no
// conversion. N has to match the literal's length there, or the next op is fetched from the wrong
// place.
template <std::size_t N>
void PushImmediate(Machine& m) {
    std::array<std::byte, N> bytes;
    m.MacroFetch(bytes.data(), N);
    m.Stack().PushBlock(bytes.data(), N);
}

// The offset is signed, and the sum takes the place of the address on the stack.
void FieldAddress(Machine& m) {
    const std::int16_t offset = m.Fetch<std::int16_t>();
    m.Stack().PushAddr(m.Stack().PopAddr() + offset);
}

// The count lies on top, then the destination, then the source. All three are popped before the
// test, so a count of zero or less copies nothing and still leaves the stack balanced.
void MoveBytes(Machine& m) {
    const std::int16_t n = m.Stack().PopInt();
    const MacroAddr dest = m.Stack().PopAddr();
    const MacroAddr source = m.Stack().PopAddr();
    if (n > 0) {
        m.Memory().MacroCopy(source, dest, static_cast<std::size_t>(n));
    }
}

// Repeats the top n bytes. Room is claimed before the copy, and nothing is copied when Move
// refuses it. With the top at 1000 and n = 4, bytes 996 to 999 go to 1000 to 1003. A negative n
// only moves the pointer.
void Duplicate(Machine& m) {
    const std::int16_t n = m.Fetch<std::int16_t>();
    MacroStack& stack = m.Stack();
    const MacroAddr top = stack.Pointer();
    if (!stack.Move(n)) return;
    if (n > 0) m.Memory().MacroCopy(top - n, top, static_cast<std::size_t>(n));
}

// Claims room on the stack without filling it; a negative count moves the pointer the other way.
void Reserve(Machine& m) { m.Stack().Move(m.Fetch<std::int16_t>()); }

// The stack holds, from the bottom, the base, the low bound, the high bound and the index. Both
// bounds are included, and an index outside them stops the macro before an address is formed. For
// low 1, index 3, size 8 and offset 2 the address is base + 16 + 2.
void ElementAddress(Machine& m) {
    const std::int16_t size = m.Fetch<std::int16_t>();
    const std::int16_t offset = m.Fetch<std::int16_t>();
    const long index = m.Stack().PopInt();
    const long high = m.Stack().PopInt();
    const long low = m.Stack().PopInt();
    const MacroAddr base = m.Stack().PopAddr();
    if (index < low || index > high) {
        m.MacroError(msg::MacroIndexOutOfRange);
        return;
    }
    m.Stack().PushAddr(base + Wrap16((index - low) * size) + offset);
}

// Pushes the variable's address and not its value, for operations such as PushThrough and
// StoreThrough that pop an address; PushLocal loads the value in one step.
void VariableAddress(Machine& m) {
    const std::uint16_t level = m.Fetch<std::uint16_t>();
    const std::uint16_t offset = m.Fetch<std::uint16_t>();
    m.Stack().PushAddr(m.Frame(level) + offset);
}

// Runs as an instruction of its own, ahead of the code that it marks; MacroError adds the first
// number to its message.
void SetPosition(Machine& m) {
    const std::int16_t first = m.Fetch<std::int16_t>();
    const std::int16_t second = m.Fetch<std::int16_t>();
    m.SetPosition(first, second);
}

// The argument is popped before the result is pushed, so one real takes the place of another.
template <class Fn>
void RealFunction(Machine& m, Fn fn) {
    m.Stack().PushReal(fn(m.Stack().PopReal()));
}

// A real as a 16-bit integer; beyond what a long holds it saturates before it wraps.
std::int16_t RealToInteger(double value) {
    // A NaN passes through a clamp unchanged and has no whole value to convert, so it is caught
    // first.
    if (std::isnan(value)) {
        return 0;
    }
    // Converting a double that a long cannot hold is undefined, hence the clamp before the cast.
    // 40000 wraps to -25536; 1e12 is cut to 2147483647, whose low 16 bits read as -1.
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    return Wrap16(static_cast<long>(std::clamp(value, -limit, limit)));
}

// No single is a right angle exactly, so the cosine counts as 0 within one step of a single at the angle.
bool IsRightAngle(double angle, double cosine) {
    // At the single nearest to half of pi the cosine is about -4.4e-8 and one step is about
    // 1.2e-7, so the angle counts as right. The step grows with the size of the angle, and the
    // tolerance with it.
    const auto single = static_cast<float>(angle);
    return std::abs(cosine) < std::nextafter(single, std::numeric_limits<float>::infinity()) - single;
}

// The quotient is formed from the cosine that was tested, so the division never sees a value that
// the test has turned down.
void Tangent(Machine& m) {
    const double angle = m.Stack().PopReal();
    const double cosine = std::cos(angle);
    if (IsRightAngle(angle, cosine)) {
        m.MacroError(msg::MacroTangentInfinite);
        return;
    }
    m.Stack().PushReal(std::sin(angle) / cosine);
}

// Draws from the machine's one generator, which is seeded when the machine is made, so the
// sequence runs on from one MacroRun to the next.
void RandomReal(Machine& m) { m.Stack().PushReal(std::uniform_real_distribution<float>(0, 1)(m.Random())); }

// With n = 6 the result is 0 to 5. The distribution needs a range that is not empty, so an n of
// zero or less answers 0 and draws nothing from the generator.
void RandomInteger(Machine& m) {
    const int n = m.Stack().PopInt();
    m.Stack().PushInt(n <= 0 ? 0 : Wrap16(std::uniform_int_distribution<int>(0, n - 1)(m.Random())));
}

constexpr std::size_t TypedKeysLength = 80;
constexpr std::uint8_t ExtendedKeyPrefix = 255;
constexpr int ExtendedKeyOffset = 256;

// Hands the string to the host key by key and then ends the macro, even when the string is empty.
// Byte 255 announces an extended key: 255 followed by 59 becomes 59 + 256 = 315, the code that
// FunctionKeyNumber takes for F1.
void TypeKeys(Machine& m) {
    const std::string keys = m.Memory().MacroGetStr(PopStringArgument(m).address, TypedKeysLength);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(keys[i]);
        if (c != ExtendedKeyPrefix) {
            m.Host().TypeKey(c);
        } else if (i + 1 < keys.size()) {
            // The index moves on within the call, so that the code after the prefix is not typed
            // again as a character. A prefix at the very end has no code behind it and types
            // nothing.
            m.Host().TypeKey(static_cast<std::uint8_t>(keys[++i]) + ExtendedKeyOffset);
        }
    }
    m.SetStatus(Machine::Status::EndedTyping);
}

// The number of a function key for a key code: F1 to F10, then Shift+F1 to Shift+F10.
int FunctionKeyNumber(int code) {
    // Each row is ten consecutive codes: 315 gives 1, 324 gives 10, 340 gives 11 and 349 gives 20.
    // Any other code, 325 to 339 included, gives -1.
    constexpr int F1 = 315;
    constexpr int ShiftF1 = 340;
    constexpr int PerRow = 10;
    if (code >= F1 && code < F1 + PerRow) {
        return code - F1 + 1;
    }
    if (code >= ShiftF1 && code < ShiftF1 + PerRow) {
        return code - ShiftF1 + 1 + PerRow;
    }
    return -1;
}

// The bit number lies on top and only its low four bits count, so 17 means bit 1 and no shift
// reaches beyond the 16-bit value. fn pushes the result itself, since the test answers a boolean
// and the two changes an integer.
template <class Fn>
void BitOp(Machine& m, Fn fn) {
    const unsigned bit = static_cast<std::uint16_t>(m.Stack().PopInt()) & 15u;
    const auto value = static_cast<std::uint16_t>(m.Stack().PopInt());
    fn(m, value, bit);
}

constexpr int MacroFilesPath = 31;  // the entry of the path table for the macros' own files
constexpr std::size_t PathVariableLength = 80;

void WriteMacroFolder(Machine& m) {
    const StringArgument variable = PopStringArgument(m);
    m.Stack().PopAddr();  // a text the compiler passes, of no use here
    std::string folder = FromUtf8(m.Host().MacroFolder());
    // Cut after the conversion, so that the limit counts bytes of the converted text. The smaller
    // of 80 and the variable's capacity applies; a negative capacity counts as 0 and leaves an
    // empty string. A folder that is too long is shortened without an error.
    folder.resize(std::min(folder.size(), std::min<std::size_t>(PathVariableLength, std::max(variable.capacity, 0))));
    m.Memory().PutStr(variable.address, folder);
    // The macro gets a result from this operation: 0, whatever was written, even after a cut.
    m.Stack().PushInt(0);
}

// Stands in the rows of codes without an effect, so that RunCore has a function to call for them.
// It pops and fetches nothing, which suits only codes that have neither arguments nor operands.
void Nothing(Machine&) {}

// The code is the row's index within one table; the same number means another operation in another
// table.
struct CoreEntry {
    int code;
    void (*run)(Machine&);
};

// Display update flags.
constexpr int RegenerateAll = 0x80;
constexpr int ScaleAndGrid = 0x40;
constexpr int RestoreView = 0x200 | 0x40 | 0x10;

// The operations that the machine carries out itself.
constexpr CoreEntry MainCore[] = {
    {0, [](Machine& m) { IntegerOp(m, [](long s, long t) { return s + t; }); }},
    {1, [](Machine& m) { IntegerOp(m, [](long s, long t) { return s - t; }); }},
    {2, [](Machine& m) { IntegerOp(m, [](long s, long t) { return s * t; }); }},
    {3, [](Machine& m) { IntegerDivide(m, false); }},
    {4, [](Machine& m) { IntegerDivide(m, true); }},
    {5, [](Machine& m) { m.Stack().PushInt(Wrap16(-long{m.Stack().PopInt()})); }},
    {6, [](Machine& m) { m.Stack().PushInt(Wrap16(std::abs(long{m.Stack().PopInt()}))); }},
    {14, [](Machine& m) { RealOp(m, [](double s, double t) { return s + t; }); }},
    {15, [](Machine& m) { RealOp(m, [](double s, double t) { return s - t; }); }},
    {16, [](Machine& m) { RealOp(m, [](double s, double t) { return s * t; }); }},
    {17, RealDivide},
    {18, RealRemainder},
    {19, [](Machine& m) { RealFunction(m, [](double t) { return -t; }); }},
    {20, [](Machine& m) { RealFunction(m, [](double t) { return std::abs(t); }); }},
    {21, [](Machine& m) { ByteOp(m, [](unsigned s, unsigned t) { return s + t; }); }},
    {22, [](Machine& m) { ByteOp(m, [](unsigned s, unsigned t) { return s - t; }); }},
    {23, [](Machine& m) { ByteOp(m, [](unsigned s, unsigned t) { return s * t; }); }},
    {24, [](Machine& m) { ByteDivide(m, false); }},
    {25, [](Machine& m) { ByteDivide(m, true); }},
    {26, [](Machine& m) { m.Stack().PushByte(static_cast<std::uint8_t>(-m.Stack().PopByte())); }},
    {28, [](Machine& m) { Compare<long>(m, [](long s, long t) { return s > t; }); }},
    {29, [](Machine& m) { Compare<long>(m, [](long s, long t) { return s < t; }); }},
    {30, [](Machine& m) { Compare<long>(m, [](long s, long t) { return s >= t; }); }},
    {31, [](Machine& m) { Compare<long>(m, [](long s, long t) { return s <= t; }); }},
    {36, [](Machine& m) { Compare<double>(m, [](double s, double t) { return s > t; }); }},
    {37, [](Machine& m) { Compare<double>(m, [](double s, double t) { return s < t; }); }},
    {38, [](Machine& m) { Compare<double>(m, [](double s, double t) { return s >= t; }); }},
    {39, [](Machine& m) { Compare<double>(m, [](double s, double t) { return s <= t; }); }},
    {40, [](Machine& m) { Compare<unsigned>(m, [](unsigned s, unsigned t) { return s > t; }); }},
    {41, [](Machine& m) { Compare<unsigned>(m, [](unsigned s, unsigned t) { return s < t; }); }},
    {42, [](Machine& m) { Compare<unsigned>(m, [](unsigned s, unsigned t) { return s >= t; }); }},
    {43, [](Machine& m) { Compare<unsigned>(m, [](unsigned s, unsigned t) { return s <= t; }); }},
    {44, SysVarGet},
    {45, SysVarSet},
    {46, [](Machine& m) { m.Stack().PushBool(BlocksEqual(m)); }},
    {47, [](Machine& m) { m.Stack().PushBool(!BlocksEqual(m)); }},
    {48, [](Machine& m) { m.Stack().PushBool(m.Stack().PopByte() == 0); }},
    {49, [](Machine& m) { JumpIf(m, true); }},
    {50,
     [](Machine& m) {
         // Never jumps, but takes the operand and the byte as ops 49 and 51 do, so that the code
         // and the stack stay in step.
         m.Fetch<MacroAddr>();
         m.Stack().PopByte();
     }},
    {51, [](Machine& m) { JumpIf(m, false); }},
    {52, [](Machine& m) { m.Jump(m.Fetch<MacroAddr>()); }},
    {53, [](Machine& m) { m.Jump(m.Stack().PopAddr()); }},
    {54, PushThrough},
    {55, PushGlobal},
    {56, StoreThrough},
    {57, PopGlobal},
    {58, PushLocal},
    {59, PopLocal},
    {60, PushImmediate<2>},
    {61, PushImmediate<4>},
    {62, PushImmediate<4>},
    {63, PushImmediate<1>},
    {64, PushImmediate<4>},
    {65, FieldAddress},
    {66, [](Machine& m) { m.SetStatus(Machine::Status::Ended); }},
    {67, Call},
    {68, Return},
    {69, ReturnResult},
    {70, [](Machine& m) { m.MacroError(msg::MacroStopped); }},
    {71, [](Machine& m) { IntegerOp(m, [](long s, long t) { return std::min(s, t); }); }},
    {72, MoveBytes},
    {73, Duplicate},
    {74, Reserve},
    {75, ElementAddress},
    {76, VariableAddress},
    {77, SetPosition},
    {83, [](Machine& m) { RealFunction(m, [](double t) { return std::sin(t); }); }},
    {84, [](Machine& m) { RealFunction(m, [](double t) { return std::cos(t); }); }},
    {85, [](Machine& m) { RealFunction(m, [](double t) { return std::atan(t); }); }},
    {86, [](Machine& m) { m.Stack().PushInt(RealToInteger(std::nearbyint(m.Stack().PopReal()))); }},
    {87, [](Machine& m) { m.Stack().PushInt(RealToInteger(std::trunc(m.Stack().PopReal()))); }},
    {88, [](Machine& m) { m.Stack().PushReal(m.Stack().PopInt()); }},
    {97, MacroMessageText},
    {98, MacroErrorText},
    {99, TypeKeys},
    {100, MacroStrConcat},
    {101, MacroStrLength},
    {102, MacroStrCase},
    {103, MacroStrCopySub},
    {104, MacroStrDelete},
    {105, MacroStrInsert},
    {106, MacroStrAssign},
    {107, MacroStrCompare},
    {108, MacroStrSearch},
    {109, MacroStrPad},
    {110, MacroStrIncrement},
    {111, MacroIntText},
    {112, MacroDistanceText},
    {113, MacroRealText},
    {114, MacroAngleText},
    {117, [](Machine& m) { m.Stack().PushInt(m.Stack().PopByte()); }},
    {118, [](Machine& m) { m.Stack().PushByte(static_cast<std::uint8_t>(m.Stack().PopInt())); }},
    {120, [](Machine& m) { RealFunction(m, [](double t) { return t * std::numbers::pi / 180; }); }},
    {121, [](Machine& m) { RealFunction(m, [](double t) { return t * 180 / std::numbers::pi; }); }},
    {122, MacroCharUpper},
    {123, MacroCharLower},
    {124, MacroCharIsUpper},
    {125, MacroCharIsLower},
    {126, [](Machine& m) { m.Host().ClearKeyLabels(); }},
    {127, MacroKeyCaption},
    {128, [](Machine& m) { m.Host().ShowKeyLabels(); }},
    {134, [](Machine& m) { m.Host().UpdateDisplay(ScaleAndGrid); }},
    {146, MacroKeyPressed},
    {148, MacroPause},
    {149, [](Machine& m) { m.Host().Beep(); }},
    {150, MacroFileOpen},
    {151, MacroFileCreate},
    {152, MacroFileClose},
    {153, MacroFileReadInt},
    {154, MacroFileReadReal},
    {155, MacroFileReadLine},
    {156, MacroFileReadChar},
    {157, MacroFileSkipLine},
    {158, MacroFileWriteInt},
    {159, MacroFileWriteReal},
    {160, MacroFileWriteText},
    {161, MacroFileWriteChar},
    {162, MacroFileWriteEnd},
    {163, MacroFileFailed},
    {173, MacroTitleText},
    {176, MacroFileSeek},
    {177, MacroFileRecordSize},
    {178, MacroAddEnt},
    {179, [](Machine& m) { RealOp(m, [](double s, double t) { return std::min(s, t); }); }},
    {180, [](Machine& m) { RealOp(m, [](double s, double t) { return std::max(s, t); }); }},
    {182, MacroMoveEnt},
    {203, MacroLayerSetCurrent},
    {204, MacroLayerCurrent},
    {205, MacroLayerName},
    {206, MacroLayerRename},
    {207, [](Machine& m) { m.Host().WriteStatus(Host::StatusField::Layer); }},
    {208, [](Machine& m) { m.Host().WriteStatus(Host::StatusField::Scale); }},
    {129, MacroEntUpdate},
    {130, MacroEntDraw},
    {131, MacroEntDel},
    {166, MacroEntNear},
    {168, MacroStopGroup},
    {183, MacroSplitAddress},
    {184, MacroJoinAddress},
    {185, MacroEntFirst},
    {186, MacroEntNext},
    {187, MacroEntGet},
    {188, MacroModeInit},
    {189, MacroModeInit1},
    {190, MacroModeLayers},
    {191, MacroModeStop},
    {192, MacroModeOneLayer},
    {193, MacroModeBox},
    {194, MacroModeKind},
    {195, MacroModeChain},
    {196, MacroModeGroup},
    {197, MacroModeSet},
    {198, MacroModeSymbol},
    {199, MacroIsNil},
    {200, MacroParseInt},
    {201, MacroParseReal},
    {202, MacroSetNil},
    {209, MacroLayerIsOn},
    {210, MacroLayerFirst},
    {211, MacroLayerIsNil},
    {212, MacroLayerNext},
    {213, MacroEntGroup},
    {216, MacroSetClear},
    {217, MacroSetAdd},
    {218, MacroSetDel},
    {219, MacroSetMember},
    {220, MacroSetLength},
    {225, MacroModeAttribute},
    {227, MacroSetDelAll},
    {228, MacroEntInCircle},
    {234, MacroLayerLock},
    {235, MacroLayerIsLocked},
    {237, MacroModeLocked},
    {232,
     [](Machine& m) {
         // The flag is popped in either case; only a true one reaches the display.
         if (m.Stack().PopBool()) m.Host().UpdateDisplay(RestoreView);
     }},
    {233, MacroScramble},
    {240, MacroSymPurge},
    {241, [](Machine& m) { m.Stack().PushReal(m.Host().DrawingVersion()); }},
    {245, MacroShowText},
    {246, MacroAsk},
    {247, RandomReal},
    {248, RandomInteger},
    {249, MacroDialogAdd},
    {250, MacroDialogGet},
    {251, MacroDialogSet},
    {252, MacroDialogShow},
    {253, MacroDialogCreate},
    {254, MacroDialogFree},
    {255, MacroDialogEvents},
};

// Reached by byte 222 followed by the code given here. The order of the entries has no meaning as
// long as a code occurs once, since Core lets a later entry overwrite an earlier one.
constexpr CoreEntry Escape222Core[] = {
    {1,
     [](Machine& m) {
         // Without an effect, yet its three arguments are popped, last pushed first, so that the
         // stack stays balanced for the code that follows.
         m.Stack().PopInt();
         m.Stack().PopInt();
         m.Stack().PopAddr();
     }},
    {2, MacroMoveMode},
    {4, MacroKeyLabel},
    {5, MacroKeyToggle},
    {6, MacroKeyLabelSwitch},
    {7, MacroTitleNumber},
    {8, MacroErrorNumber},
    {9, MacroMessageNumber},
    {12, MacroLayerCount},
    {23, MacroLayerFind},
    {24, MacroLayerCreate},
    {25, MacroFolderCreate},
    {26, MacroFolderChange},
    {27, MacroFolderRemove},
    {40, [](Machine& m) { m.Stack().PushInt(Wrap16(FunctionKeyNumber(m.Stack().PopInt()))); }},
    {41, MacroLayerNew},
    {42, MacroLayerDelete},
    {43, MacroLayerClear},
    {46, MacroMessageRecordSize},
    {47, MacroMessageRead},
    {48, MacroStrEmpty},
    {49, [](Machine& m) { IntegerOp(m, [](long s, long t) { return s & t; }); }},
    {50, [](Machine& m) { IntegerOp(m, [](long s, long t) { return s | t; }); }},
    {51, [](Machine& m) { IntegerOp(m, [](long s, long t) { return s ^ t; }); }},
    {52,
     [](Machine& m) {
         // The shift binds tighter than the mask: for value 5 and bit 2, 5 >> 2 is 1 and the
         // answer is true; for bit 1 it is false.
         BitOp(m, [](Machine& mm, std::uint16_t v, unsigned bit) { mm.Stack().PushBool((v >> bit & 1u) != 0); });
     }},
    {53,
     [](Machine& m) {
         // Bit 15 is the sign: setting it in 1 gives 0x8001, which the macro sees as -32767.
         BitOp(m, [](Machine& mm, std::uint16_t v, unsigned bit) { mm.Stack().PushInt(Wrap16(v | 1u << bit)); });
     }},
    {54,
     [](Machine& m) {
         // The inverted mask also has its upper bits set, which does no harm, as v has none there:
         // 7 with bit 1 cleared is 5.
         BitOp(m, [](Machine& mm, std::uint16_t v, unsigned bit) { mm.Stack().PushInt(Wrap16(v & ~(1u << bit))); });
     }},
    {59, MacroLayerSwitch},
    {72, [](Machine& m) { m.Stack().PushInt(Wrap16(m.Host().BreakRequested())); }},
    {74, MacroRotateEnt},
    {75, MacroEnlargeEnt},
    {76, [](Machine& m) { m.Stack().PopBool(); }},
    {77, [](Machine& m) { m.Host().UpdateDisplay(RegenerateAll); }},
    {78, [](Machine& m) { m.Host().UpdateDisplay(ScaleAndGrid); }},
    {79, [](Machine& m) { m.Host().RegenView(); }},
    {81, MacroTextCorners},
    {103, MacroFindFirst},
    {104, MacroFindNext},
    {105, MacroFileErase},
    {106, MacroFileCopy},
    {107, MacroFileRename},
    {108, MacroFileExists},
    {113, [](Machine& m) { m.Stack().PushBool((m.Stack().PopInt() & 1) != 0); }},
    {117, Tangent},
    {120, MacroRoundLong},
    {121, MacroTruncLong},
    {122, MacroLongText},
    {123, MacroParseLong},
    {138,
     [](Machine& m) {
         // The string is popped but not looked at; the answer is true whatever it holds.
         PopStringArgument(m);
         m.Stack().PushBool(true);
     }},
    {139, [](Machine& m) { m.Memory().PutStr(PopStringArgument(m).address, ""); }},
    {145, MacroTransformEnt},
    {146, [](Machine& m) { m.Host().ShowBox("evm 146 not found"); }},
    {147, [](Machine& m) { m.Host().ShowBox("evm 147 not found"); }},
    {154, [](Machine& m) { m.Host().ShowBox("evm 154 not found"); }},
    {160, MacroDrawMode},
    {165, MacroDragBoxMov},
    {166, MacroDragModeMove},
    {168, MacroDragModeRot},
    {174, [](Machine& m) { m.Host().WriteStatus(Host::StatusField::LineType); }},
    {175, [](Machine& m) { m.Host().WriteStatus(Host::StatusField::Fields); }},
    {176, [](Machine& m) { m.Host().WriteStatus(Host::StatusField::SelectionSet); }},
    {180, MacroKeyHint},
    {186, MacroDrag2Pt},
    {189, [](Machine& m) { m.Stack().PushBool(m.Host().IsForceExitKey(m.Stack().PopInt())); }},
    {191, MacroDragDia},
    {192, MacroDragRad},
    {193, MacroDragCrc3},
    {194, MacroDragPly},
    {195, MacroDragPlyRot},
    {217, MacroDragBar},
    {219, MacroEntTranOk},
    {220, MacroEntDrawDl},
    {221, MacroEntDraw2d},
    {240, [](Machine& m) { m.Host().ShowBox("evm 240 not found"); }},
    {56, MacroEntInit},
    {57, MacroEntCopy},
    {73, MacroEntExtent},
    {140, MacroGetSetName},
    {141, MacroSetSetName},
    {171, MacroModeFence},
    {222, MacroEntSetUnused},
    {223, MacroEntRelink},
    {224, MacroModeIgnore},
    {237, MacroCalcText},
    {238, MacroCalcDimension},
    {239, MacroReadClock},
    {247, MacroHilite},
    {248, MacroUnhiliteAll},
    {241, MacroGetKeyCaption},
    {244, [](Machine& m) { m.Host().SetReplayGuard(m.Stack().PopInt()); }},
    {250, [](Machine& m) { m.Host().SetWorkLayerMode(m.Stack().PopInt()); }},
};

// Reached by byte 223. Some codes share one function: 27, 32 and 33 read through MacroAtrReal, and
// 24, 35 and 36 write through MacroAtrSetReal, so a change to either function reaches three codes.
constexpr CoreEntry Escape223Core[] = {
    {0, MacroSymFirst},
    {1, MacroSymGet},
    {2, MacroSymNext},
    {3, MacroSymName},
    {4, MacroSymAddress},
    {5, MacroSymFind},
    {6, MacroSymCount},
    {7, MacroSymRefCount},
    {10, MacroSymMarkUsed},
    {11, MacroSymUsed},
    {15, MacroSymWithAttr},
    {16, MacroSymAddAttr},
    {17, MacroSymFirstAttr},
    {18, MacroAtrGet},
    {19, MacroAtrNext},
    {20, MacroAtrName},
    {21, MacroSymFindAttr},
    {22, MacroAtrKind},
    {23, MacroAtrSetInteger},
    {24, MacroAtrSetReal},
    {25, MacroAtrSetString},
    {26, MacroAtrInteger},
    {27, MacroAtrReal},
    {28, MacroAtrString},
    {29, MacroAtrUpdate},
    {30, MacroAtrRename},
    {31, MacroAtrText},
    {32, MacroAtrReal},
    {33, MacroAtrReal},
    {34, MacroAtrPoint},
    {35, MacroAtrSetReal},
    {36, MacroAtrSetReal},
    {37, MacroAtrSetPoint},
    {38, MacroEntAddAttr},
    {39, MacroSymDelAttr},
    {40, MacroEntDelAttr},
    {41, MacroEntFirstAttr},
    {42, MacroEntFindAttr},
    {43, MacroAtrInit},
    {44, MacroSysAddAttr},
    {45, MacroSysFirstAttr},
    {46, MacroSysFindAttr},
    {47, MacroSysDelAttr},
    {48, MacroLayerAddAttr},
    {49, MacroLayerFirstAttr},
    {50, MacroLayerFindAttr},
    {51, MacroLayerDelAttr},
    {52, MacroSymUpdate},
    {9, [](Machine& m) { m.Host().ClearSymbolReferences(); }},
    {53, MacroLayerExtents},
    {54, MacroEntUpdateLocked},
    {124, MacroLayerFullName},
    {125, MacroLayerFindFull},
    {128, MacroDimensionText},
    {70, MacroQueueClear},
    {71, MacroQueueAdd},
    {72, MacroQueueTake},
    {73, MacroPushKey},
    {80, WriteMacroFolder},
    {110, [](Machine& m) { m.Host().AskFileNameWith(Host::FileDialog::Open); }},
    {111, [](Machine& m) { m.Host().AskFileNameWith(Host::FileDialog::Save); }},
    {121, MacroKeyLook},
    {122, [](Machine& m) { m.Host().BeginTransaction(); }},
    {123, [](Machine& m) { m.Host().EndTransaction(); }},
    {139, [](Machine& m) { m.MacroSetHintsAllowed(m.Stack().PopBool()); }},
};

// Both ends belong to the range; a single code is written with first equal to last.
struct Range {
    int first;
    int last;
};

// Operations without an effect.
constexpr Range MainNothing[] = {{7, 13},    {27, 27},   {32, 35},   {115, 116}, {132, 133},
                                 {135, 137}, {139, 139}, {142, 145}, {231, 231}};
constexpr Range Escape222Nothing[] = {{162, 164}, {167, 167}, {184, 185}, {245, 245}};
constexpr Range Escape224Nothing[] = {{181, 181}};

// Codes that stand for no operation at all.
constexpr Range MainUndefined[] = {{229, 229}};
constexpr Range Escape222Undefined[] = {{3, 3}, {82, 83}, {118, 119}, {181, 183}};
// An undefined code stops the macro with the same message as a code that no entry claims. The
// difference shows for 223 and 224, where the step first opens a box with the number of an
// undefined code.
constexpr Range Escape223Undefined[] = {{14, 14}, {56, 69}, {74, 79}, {81, 109}};
constexpr Range Escape224Undefined[] = {{107, 129}, {131, 139}, {144, 145}, {149, 179},
                                        {190, 205}, {207, 210}, {212, 212}};

// The state is not started here: MacroStep returns it and MacroRun hands it to its caller, with
// the program counter already past the op.
struct YieldEntry {
    int code;
    StateId state;
};

// The services that wait for the user.
constexpr YieldEntry MainYields[] = {
    {96, StateId::MacroGetPoint},        {92, StateId::MacroGetInteger},    {93, StateId::MacroGetDistance},
    {95, StateId::MacroGetAngle},        {172, StateId::MacroGetColour},    {214, StateId::MacroSelect},
    {119, StateId::MacroGetChar},        {94, StateId::MacroGetReal},       {215, StateId::MacroGetLayer},
    {174, StateId::MacroGetString},      {169, StateId::MacroQuickCommand}, {165, StateId::MacroAnswer},
    {167, StateId::MacroCutOpening},     {164, StateId::MacroGotoView},     {226, StateId::MacroGetLayerOrKey},
    {230, StateId::MacroSelectWithText},
};

// Applied after the core entries and the families, so a code listed in both places would wait for
// the user and its function would not run.
constexpr YieldEntry Escape222Yields[] = {
    {10, StateId::MacroSelectWithMessage},
    {11, StateId::MacroGetKey},
    {20, StateId::MacroGetFileName},
    {28, StateId::MacroTypeInteger},
    {29, StateId::MacroTypeString},
    {30, StateId::MacroTypeAngle},
    {31, StateId::MacroTypeDistance},
    {32, StateId::MacroTypeReal},
    {45, StateId::MacroGetFileInFolder},
    {58, StateId::MacroZoomBox},
    {150, StateId::MacroHide},
    {161, StateId::MacroGetArc},
    {177, StateId::MacroReadLayerFile},
    {178, StateId::MacroWriteLayerFile},
    {179, StateId::MacroDropLayer},
    {187, StateId::MacroGetPointInView},
    {188, StateId::MacroViewLayerFile},
    {198, StateId::MacroHatch},
    {210, StateId::MacroGetPolyline},
    {216, StateId::MacroGetPolygon},
    {231, StateId::MacroGetPoint3d},
    {249, StateId::MacroReadLayerFileAgain},
    {251, StateId::MacroShade},
    {253, StateId::MacroGetPlainPolyline},
};

constexpr YieldEntry Escape223Yields[] = {
    {8, StateId::MacroCreateSymbol}, {12, StateId::MacroWriteSymbol}, {13, StateId::MacroReadSymbol},
    {133, StateId::MacroPlotOpen},   {134, StateId::MacroPlotMode},
};

// The commands that 224/0 to 224/106 start, in the order of their sub-codes.
constexpr int CommandStates[] = {
    500,  501,  516,  518,  563,  517,  533,  562,  566,  540,  390,  539,  360,  250,  510,  351,  1063, 512,
    535,  1006, 507,  519,  400,  100,  200,  330,  300,  549,  515,  550,  565,  568,  564,  361,  364,  365,
    366,  367,  363,  368,  369,  370,  371,  567,  513,  514,  541,  542,  546,  543,  544,  547,  548,  394,
    393,  392,  553,  554,  569,  561,  1001, 1018, 1060, 1061, 1059, 1073, 1065, 1005, 1006, 2043, 1042, 1033,
    1009, 1024, 1014, 1016, 1017, 1036, 1019, 1021, 1020, 1022, 1072, 1064, 1068, 1067, 1012, 1012, 1010, 1010,
    1011, 1011, 1015, 1015, 1023, 1051, 1027, 1028, 1029, 1030, 1026, 1045, 1031, 1032, 1000, 1008, 560,
};
// Within this span each state stands twice in a row in CommandStates, and only the flag in the row
// tells the two codes apart: 88 and 89 both start state 1010.
constexpr int FirstSlabCommand = 86;  // 86 to 93 alternate polygon (0) and slab (1)
constexpr int LastSlabCommand = 93;

// The 222/242 service has no state to ask with: it stops the macro like an undefined code.
constexpr int UnsettledService = 242;

// Builds one table in layers. Set, Core, Family and Yields write whole rows, so a later layer
// replaces an earlier one and the order of the calls matters. Codes index the vector without a
// check and have to be below the size given to the constructor.
struct Table {
    explicit Table(std::size_t size) : rows(size) {}

    std::vector<OpRow> rows;

    // Has to come first, because it changes the kind of every row. What no later layer claims
    // keeps this kind, and with Builtin such a code stops the macro as unknown.
    Table& Fill(Kind kind) {
        for (OpRow& row : rows) row.kind = kind;
        return *this;
    }
    Table& Set(Range r, Kind kind) {
        // A Core row needs a function, since the step calls it; for the other kinds the pointer
        // stays null and is not used.
        for (int code = r.first; code <= r.last; ++code) rows[code] = {kind, kind == Kind::Core ? Nothing : nullptr};
        return *this;
    }
    Table& Set(std::span<const Range> ranges, Kind kind) {
        for (const Range r : ranges) Set(r, kind);
        return *this;
    }
    template <std::size_t M>
    Table& Core(const CoreEntry (&entries)[M]) {
        for (const CoreEntry e : entries) rows[e.code] = {Kind::Core, e.run};
        return *this;
    }
    // One list may hold operations for several tables, and those for another table are skipped
    // here. MacroScreenOps, for example, is offered to all four tables, and each takes its own
    // part.
    Table& Family(OpTable table, std::span<const BuiltinOp> ops) {
        for (const BuiltinOp& op : ops) {
            if (op.table == table) rows[op.code] = {Kind::Core, op.run};
        }
        return *this;
    }
    // These rows carry a state and no function: the step returns the state without going through
    // RunCore.
    template <std::size_t M>
    Table& Yields(const YieldEntry (&entries)[M]) {
        for (const YieldEntry e : entries) rows[e.code] = {Kind::Yield, nullptr, e.state};
        return *this;
    }
};

// Has a row for each of the 256 values of a byte, so the first op of an instruction cannot fall
// outside. The table is made on the first call and kept until the program ends; later calls only
// return it.
const Table& Main() {
    static const Table table = [] {
        Table t(256);
        t.Fill(Kind::Builtin).Set(MainNothing, Kind::Core).Set(MainUndefined, Kind::Undefined);
        t.Core(MainCore)
            .Family(OpTable::Main, MacroBuiltinOps())
            .Family(OpTable::Main, MacroScreenOps())
            .Family(OpTable::Main, MacroViewOps());
        t.Yields(MainYields);
        // The escapes are taken by the step itself.
        t.Set(Range{EscapeFirst, EscapeThird}, Kind::Undefined);
        return t;
    }();
    return table;
}

// Ends at code 253, so 222/254 and 222/255 have no row here and take the step's default row.
const Table& Second() {
    static const Table table = [] {
        Table t(254);
        t.Fill(Kind::Builtin).Set(Escape222Nothing, Kind::Core).Set(Escape222Undefined, Kind::Undefined);
        t.Set(Range{UnsettledService, UnsettledService}, Kind::Undefined);
        t.Core(Escape222Core)
            .Family(OpTable::Escape222, MacroBuiltinOps())
            .Family(OpTable::Escape222, MacroVertexOps())
            .Family(OpTable::Escape222, MacroScreenOps())
            .Family(OpTable::Escape222, MacroViewOps());
        t.Yields(Escape222Yields);
        return t;
    }();
    return table;
}

// Ends at code 139, the highest that Escape223Core uses. A code above it needs a larger size
// first, since the layers write by index.
const Table& Third() {
    static const Table table = [] {
        Table t(140);
        t.Fill(Kind::Builtin).Set(Escape223Undefined, Kind::Undefined);
        t.Core(Escape223Core)
            .Family(OpTable::Escape223, MacroProgramOps())
            .Family(OpTable::Escape223, MacroScreenOps())
            .Family(OpTable::Escape223, MacroPlotOps());
        t.Yields(Escape223Yields);
        return t;
    }();
    return table;
}

// The commands take codes 0 to 106 and are written before the families, so a family entry for one
// of these codes would replace the command.
const Table& Fourth() {
    static const Table table = [] {
        Table t(214);
        t.Fill(Kind::Builtin).Set(Escape224Nothing, Kind::Core).Set(Escape224Undefined, Kind::Undefined);
        for (std::size_t code = 0; code < std::size(CommandStates); ++code) {
            const bool slab = static_cast<int>(code) >= FirstSlabCommand && static_cast<int>(code) <= LastSlabCommand;
            // Code 89 gets (89 - 86) % 2 = 1. Outside the span the flag is -1: it passes through
            // an unsigned type in the conditional and is -1 again after the cast, and the step
            // then leaves the host's setting alone.
            t.rows[code] = {Kind::Command, nullptr, StateId{CommandStates[code]},
                            static_cast<std::int8_t>(slab ? (code - FirstSlabCommand) % 2 : -1)};
        }
        t.Family(OpTable::Escape224, MacroProgramOps())
            .Family(OpTable::Escape224, MacroFenceOps())
            .Family(OpTable::Escape224, MacroScreenOps())
            .Family(OpTable::Escape224, MacroViewOps());
        return t;
    }();
    return table;
}

}  // namespace

// The spans point into tables that live until the program ends, so a caller may keep them. A value
// outside the enumeration gets an empty span, in which no code has a row.
std::span<const OpRow> OpRows(OpTable table) {
    switch (table) {
    case OpTable::Main: return Main().rows;
    case OpTable::Escape222: return Second().rows;
    case OpTable::Escape223: return Third().rows;
    case OpTable::Escape224: return Fourth().rows;
    }
    return {};
}

}  // namespace zk
