/*
 * Each built-in pops its arguments from the macro machine's stack, last one first, works on a
 * std::string copy and then writes to the macro's memory or pushes an answer. Strings lie in that
 * memory with a length byte in front, and a string argument brings its address together with the
 * room of its variable. Some routines cut a text that is too long, others raise a macro error and
 * leave the variable as it was. Arguments are popped before a check can refuse them, so a refusal
 * leaves none of them on the stack.
 */
#include "macro/builtins/string_builtins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"

namespace zk {
namespace {

// The most that a length byte can count.
constexpr std::size_t LongestString = 255;
constexpr std::size_t NumberTextLength = 80;  // the most that a number is read from, or written as

// The whole string, as its length byte gives it.
std::string Whole(MacroMachine& m, const StringArgument& arg) { return m.Memory().MacroGetStr(arg.address); }

// A text for the variable: cut to its limit, then to what the variable holds.
void WriteCut(MacroMachine& m, const StringArgument& dest, std::string text, std::size_t limit) {
    // The minimum matters: a plain resize to the limit would fill a shorter text up with zero
    // characters.
    text.resize(std::min(text.size(), limit));
    WriteString(m, dest, text);
}

// Converting a double outside the range of the integer is undefined in C++, so NaN becomes 0 and
// the rest is clamped first: 3e9 gives 2147483647, and -3e9 gives -2147483648.
std::int32_t ToLong(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, -limit - 1, limit));
}

// Pops the character and hands it to fn, which must push the answer itself; that may be a byte or
// a boolean.
template <class Fn>
void CharOp(MacroMachine& m, Fn fn) {
    const std::uint8_t c = m.Stack().PopByte();
    fn(c);
}

constexpr bool IsAsciiUpper(std::uint8_t c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(std::uint8_t c) { return c >= 'a' && c <= 'z'; }
// This is 32: 'a' is 97 and 'A' is 65. Only the 26 unaccented letters are tested for, so other
// characters come back unchanged from the case routines.
constexpr std::uint8_t CaseDistance = 'a' - 'A';

}  // namespace

void MacroStrLength(MacroMachine& m) {
    m.Stack().PushInt(static_cast<std::int16_t>(Whole(m, PopStringArgument(m)).size()));
}

// The second string lies on top, and the result replaces the first. What does not fit is cut
// without an error: with a high of 10, 8 characters and 5 more make 13, of which 10 are kept.
void MacroStrConcat(MacroMachine& m) {
    const std::string b = Whole(m, PopStringArgument(m));
    const StringArgument a = PopStringArgument(m);
    std::string joined = Whole(m, a) + b;
    joined.resize(std::min<std::size_t>(joined.size(), std::clamp(a.high, 0, static_cast<int>(LongestString))));
    m.Memory().PutStr(a.address, joined);
}

// From the top of the stack: destination, count, start, source. The room is tested against the
// count asked for, not against what the source can give, so a count of 10 into a variable for 5 is
// refused even when the source is short.
void MacroStrCopySub(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    const int count = m.Stack().PopInt();
    const int start = m.Stack().PopInt();
    const std::string source = Whole(m, PopStringArgument(m));
    if (dest.capacity < count) {
        m.MacroError(msg::MacroSubstringTooLong);
        return;
    }
    m.Memory().PutStr(dest.address, strsub(source, start, count));
}

void MacroStrDelete(MacroMachine& m) {
    const int count = m.Stack().PopInt();
    const int start = m.Stack().PopInt();
    const StringArgument s = PopStringArgument(m);
    std::string text = Whole(m, s);
    // The last character deleted is start + count - 1. In a text of 5, start 4 with count 2 ends
    // at 5 and is allowed, and count 3 ends at 6 and is refused. Start 6 with count 0 passes and
    // deletes nothing. The test also keeps erase from throwing, as its position never lies beyond
    // the end.
    if (start < 1 || count < 0 || start + count - 1 > static_cast<int>(text.size())) {
        m.MacroError(msg::MacroDeleteOutside);
        return;
    }
    text.erase(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
    m.Memory().PutStr(s.address, text);
}

// From the top of the stack: index, text to insert, destination. To put 3 characters into a text
// of 5, the variable must have room for 9. An empty destination is refused at any index, because
// no index is both at least 1 and at most 0.
void MacroStrInsert(MacroMachine& m) {
    const int index = m.Stack().PopInt();
    const std::string source = Whole(m, PopStringArgument(m));
    const StringArgument dest = PopStringArgument(m);
    std::string text = Whole(m, dest);
    const int n = static_cast<int>(text.size());
    // The room asked for is one more than the result needs, and the end is no place to insert: op 100 appends.
    if (index < 1 || index > n || dest.capacity < n + static_cast<int>(source.size()) + 1) {
        m.MacroError(msg::MacroInsertRefused);
        return;
    }
    text.insert(static_cast<std::size_t>(index - 1), source);
    m.Memory().PutStr(dest.address, text);
}

// The source lies on top of the destination. A source that is too long is refused whole and the
// destination keeps its text, where MacroStrConcat would cut.
void MacroStrAssign(MacroMachine& m) {
    const std::string source = Whole(m, PopStringArgument(m));
    const StringArgument dest = PopStringArgument(m);
    if (dest.capacity < static_cast<int>(source.size())) {
        m.MacroError(msg::MacroStringTooLong);
        return;
    }
    m.Memory().PutStr(dest.address, source);
}

void MacroStrEmpty(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    // The text is not used, but the argument has to come off the stack.
    Whole(m, PopStringArgument(m));
    if (dest.capacity < 0) {
        m.MacroError(msg::MacroStringVariableBroken);
        return;
    }
    m.Memory().PutStr(dest.address, "");
}

// A count of -1 compares the whole strings, length byte included: for "AB" and "ABC" position 0
// holds 2 and 3, so the answer is false at once. Another count compares that many characters from
// position 1 and leaves the length bytes out; it is clamped to 1 to 255, so 0 compares one
// character.
void MacroStrCompare(MacroMachine& m) {
    const int count = m.Stack().PopInt();
    const StringArgument b = PopStringArgument(m);
    const StringArgument a = PopStringArgument(m);
    // Positions of the variables as they lie, the length byte being position 0.
    auto at = [&m](const StringArgument& s, int position) { return m.Memory().GetByte(s.address + position); };
    const int first = count == -1 ? 0 : 1;
    const int last = count == -1 ? at(a, 0) : std::clamp(count, 1, static_cast<int>(LongestString));
    bool same = true;
    for (int position = first; position <= last && same; ++position) same = at(a, position) == at(b, position);
    m.Stack().PushBool(same);
}

// From the top of the stack: start, the text to search, the text to find. Positions count from 1
// and 0 means not found. Looking for "B" in "ABAB" from 3 searches from offset 2, finds offset 3
// and answers 4. A start below 1 counts as 1, and an empty text to find is found at the start
// itself, up to one past the end.
void MacroStrSearch(MacroMachine& m) {
    const int start = std::max<int>(m.Stack().PopInt(), 1);
    const std::string haystack = Whole(m, PopStringArgument(m));
    const std::string needle = Whole(m, PopStringArgument(m));
    const std::size_t from = static_cast<std::size_t>(start - 1);
    const std::size_t found = from <= haystack.size() ? haystack.find(needle, from) : std::string::npos;
    m.Stack().PushInt(found == std::string::npos ? 0 : static_cast<std::int16_t>(found + 1));
}

void MacroStrPad(MacroMachine& m) {
    const char fill = static_cast<char>(m.Stack().PopByte());
    const int length = m.Stack().PopInt();
    const StringArgument s = PopStringArgument(m);
    // The length is clamped to 0 to 255 before the conversion, since a negative one would become a
    // huge unsigned number.
    WriteString(m, s, strpad(Whole(m, s), static_cast<std::size_t>(std::clamp<int>(length, 0, LongestString)), fill));
}

void MacroStrIncrement(MacroMachine& m) {
    const StringArgument s = PopStringArgument(m);
    m.Memory().PutStr(s.address, strinc(Whole(m, s)));
}

void MacroStrCase(MacroMachine& m) {
    // The flag lies above the string: true gives upper case, false lower case.
    const bool up = m.Stack().PopBool();
    const StringArgument s = PopStringArgument(m);
    const std::string text = Whole(m, s);
    m.Memory().PutStr(s.address, up ? UpperCase(text) : LowerCase(text));
}

void MacroCharUpper(MacroMachine& m) {
    CharOp(m, [&m](std::uint8_t c) {
        m.Stack().PushByte(IsAsciiLower(c) ? static_cast<std::uint8_t>(c - CaseDistance) : c);
    });
}

void MacroCharLower(MacroMachine& m) {
    CharOp(m, [&m](std::uint8_t c) {
        m.Stack().PushByte(IsAsciiUpper(c) ? static_cast<std::uint8_t>(c + CaseDistance) : c);
    });
}

void MacroCharIsUpper(MacroMachine& m) {
    CharOp(m, [&m](std::uint8_t c) { m.Stack().PushBool(IsAsciiUpper(c)); });
}

void MacroCharIsLower(MacroMachine& m) {
    CharOp(m, [&m](std::uint8_t c) { m.Stack().PushBool(IsAsciiLower(c)); });
}

// The address of the result lies on top of the text. When the text is no number, the variable is
// left alone and only false is pushed, so a macro can set a default beforehand.
void MacroParseInt(MacroMachine& m) {
    const MacroAddr target = m.Stack().PopAddr();
    std::string text = Whole(m, PopStringArgument(m));
    text.resize(std::min(text.size(), NumberTextLength));
    const auto value = ParseInt(text);
    if (value) m.Memory().PutInt(target, static_cast<std::int16_t>(*value));
    m.Stack().PushBool(value.has_value());
}

// Works as MacroParseInt does, but stores a long.
void MacroParseLong(MacroMachine& m) {
    const MacroAddr target = m.Stack().PopAddr();
    std::string text = Whole(m, PopStringArgument(m));
    text.resize(std::min(text.size(), NumberTextLength));
    const auto value = ParseInt(text);
    if (value) m.Memory().PutLong(target, *value);
    m.Stack().PushBool(value.has_value());
}

void MacroParseReal(MacroMachine& m) {
    const MacroAddr target = m.Stack().PopAddr();
    const auto value = ParseReal(Whole(m, PopStringArgument(m)));
    if (value) m.Memory().PutReal(target, *value);
    m.Stack().PushBool(value.has_value());
}

void MacroIntText(MacroMachine& m) {
    // Popped in a statement of its own: C++ does not fix the order in which the arguments of one
    // call are evaluated, and the variable must come off before the number. The other
    // number-to-text routines do the same.
    const StringArgument dest = PopStringArgument(m);
    WriteCut(m, dest, cvintst(m.Stack().PopInt()), NumberTextLength);
}

void MacroLongText(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteCut(m, dest, cvintst(m.Stack().PopLong()), NumberTextLength);
}

void MacroRealText(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteCut(m, dest, cvrllst(m.Stack().PopReal()), NumberTextLength);
}

// The text follows the drawing's distance setting, so the same number can read differently in
// another drawing. Its limit is 255 characters, not the 80 of plain numbers.
void MacroDistanceText(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteCut(m, dest, cvdisst(m.Stack().PopReal(), CurrentDrawing().Vars().units.distance), LongestString);
}

void MacroAngleText(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteCut(m, dest, cvangst(m.Stack().PopReal(), CurrentDrawing().Vars().units), LongestString);
}

// nearbyint follows the current rounding mode; in the default one a half goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
void MacroRoundLong(MacroMachine& m) { m.Stack().PushLong(ToLong(std::nearbyint(m.Stack().PopReal()))); }

// Cuts towards zero: 2.7 gives 2 and -2.7 gives -2.
void MacroTruncLong(MacroMachine& m) { m.Stack().PushLong(ToLong(std::trunc(m.Stack().PopReal()))); }

}  // namespace zk
