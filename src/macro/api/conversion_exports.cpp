// The entries that turn numbers, distances and angles into text and back, split and join addresses, and test bits
// and function keys.
#include <array>
#include <optional>
#include <string>

#include "base/bits.h"
#include "base/text/numbers.h"
#include "base/units/angle_text.h"
#include "base/units/distance_entry.h"
#include "base/units/distance_text.h"
#include "base/units/typed_values.h"
#include "engine/keys.h"
#include "engine/values/expression_context.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api::thunks {
namespace {

// Turns values into text and text into values for the library by passing them to the converters in
// zk. Text goes out through Out or OutC, and what was read comes back through Answer. Conversions
// that depend on the drawing fetch its units on each call, inside Guard, so a change of units
// counts from the next call. Many C string entries wrap their short string twin through ShortOf or
// ThroughShort, so a change to the twin reaches both.
const UnitFormats& Units() { return CurrentDrawing().Vars().units; }
AngleKind KindOf(ZkBool relative) { return relative ? AngleKind::Relative : AngleKind::Absolute; }
FixedDecimals FixedOf(ZkBool fixed) { return fixed ? FixedDecimals::Apply : FixedDecimals::Ignore; }

// Writes what was read, and answers whether it could be.
template <class Value, class Target>
ZkBool Answer(const std::optional<Value>& read, Target* target) {
    // Leaves the target as it was when the text could not be read, so a value the caller set
    // beforehand can serve as the default.
    if (!read) return 0;
    *target = static_cast<Target>(*read);
    return 1;
}

// An empty text is the number 0.
std::optional<std::int32_t> IntegerOf(const std::string& text) {
    // An empty text therefore succeeds: cvstint answers 1 and writes 0. ParseInt sees only texts
    // with something in them.
    return text.empty() ? std::optional<std::int32_t>(0) : ParseInt(text);
}

// A twin's short string result, for a C string out.
template <class Twin>
void ThroughShort(char* out, Twin twin) {
    // Starts as an empty short string, so a twin that writes nothing yields an empty C string. The
    // extra element is for the length kept ahead of the characters.
    std::array<ZkShortString, LongestText + 1> text{};
    twin(text.data(), static_cast<std::int32_t>(LongestText));
    OutC(out, In(text.data()));
}

// A C string in, as a short string for the twin.
std::array<ZkShortString, LongestText + 1> ShortOf(const char* text) {
    // Returned by value: callers take data() of the temporary inside the call's own expression,
    // which keeps it alive until the twin returns. A pointer kept longer would dangle.
    std::array<ZkShortString, LongestText + 1> shortText{};
    Out(shortText.data(), LongestText, InC(text));
    return shortText;
}

}  // namespace

// Numbers.
void cvintst(std::int32_t value, ZkShortString* text, std::int32_t maxLength) {
    // Plain numbers depend on no drawing, so these entries run without Guard and without clearing
    // the text first.
    Out(text, maxLength, zk::cvintst(value));
}
void cvlntst(std::int32_t value, ZkShortString* text, std::int32_t maxLength) {
    Out(text, maxLength, zk::cvintst(value));
}
void cvrllst(double value, ZkShortString* text, std::int32_t maxLength) { Out(text, maxLength, zk::cvrllst(value)); }
ZkBool cvstint(const ZkShortString* text, std::int32_t* value) { return Answer(IntegerOf(In(text)), value); }
ZkBool cvstlnt(const ZkShortString* text, std::int32_t* value) { return Answer(IntegerOf(In(text)), value); }
ZkBool cvstrll(const ZkShortString* text, double* value) { return Answer(ParseReal(In(text)), value); }
ZkBool Str2ParserReal(const ZkShortString* text, std::int32_t maxLength, double* value) {
    return Guard([&] {
        // Clamped while still signed, since a negative length cast to size_t would become a huge
        // limit: -1 gives 0, and anything above LongestText gives LongestText.
        const auto limit = static_cast<std::size_t>(std::clamp<std::int32_t>(maxLength, 0, LongestText));
        return Answer(zk::Str2ParserReal(In(text), limit, ExprContextOf()), value);
    });
}
ZkBool Str2ParserInteger(const ZkShortString* text, std::int32_t maxLength, std::int32_t* value) {
    return Guard([&] {
        const auto limit = static_cast<std::size_t>(std::clamp<std::int32_t>(maxLength, 0, LongestText));
        return Answer(zk::Str2ParserInteger(In(text), limit, ExprContextOf()), value);
    });
}

// Distances, in the drawing's units.
void tostr(double distance, ZkShortString* text, std::int32_t maxLength, ZkBool fixedDecimals) {
    // Made empty first, so the caller has a valid text even if the body ends before Out is
    // reached.
    text[0] = 0;
    Guard([&] { Out(text, maxLength, zk::tostr(distance, Units().distance, FixedOf(fixedDecimals))); });
}
ZkBool todis(const ZkShortString* text, double* distance) {
    return Guard([&] { return Answer(zk::todis(In(text), Units().distance.unitSystem), distance); });
}
ZkBool Str2ParserDis(const ZkShortString* text, double* distance) {
    return Guard([&] { return Answer(zk::Str2ParserDis(In(text), ExprContextOf()), distance); });
}

// Angles, in radians, in the drawing's angle style.
void cvangst(double angle, ZkShortString* text, std::int32_t maxLength) {
    text[0] = 0;
    Guard([&] { Out(text, maxLength, zk::cvangst(angle, Units())); });
}
void ang2str(double angle, ZkShortString* text, std::int32_t maxLength, ZkBool relative, ZkBool fixedDecimals) {
    text[0] = 0;
    Guard([&] { Out(text, maxLength, zk::ang2str(angle, KindOf(relative), Units(), FixedOf(fixedDecimals))); });
}
ZkBool Str2Ang(const ZkShortString* text, ZkBool relative, double* angle) {
    // For a text from ang2str to be read back as the same kind of angle, relative must be the same
    // in both calls.
    return Guard([&] { return Answer(zk::Str2Ang(In(text), KindOf(relative), Units().angle.style), angle); });
}
ZkBool Str2ParserAng(const ZkShortString* text, ZkBool relative, double* angle) {
    return Guard([&] { return Answer(zk::Str2ParserAng(In(text), KindOf(relative), ExprContextOf()), angle); });
}

// The same with C strings.
void tostr_C(double distance, char* text) {
    // The C form has no argument for fixed decimals and passes 0, which FixedOf turns into Ignore.
    ThroughShort(text, [&](ZkShortString* s, std::int32_t n) { tostr(distance, s, n, 0); });
}
ZkBool todis_C(const char* text, double* distance) { return todis(ShortOf(text).data(), distance); }
void cvdisst_C(double distance, char* text) {
    ThroughShort(text, [&](ZkShortString* s, std::int32_t n) { cvdisst(distance, s, n); });
}
void cvintst_C(std::int32_t value, char* text) { OutC(text, zk::cvintst(value)); }
void cvlntst_C(std::int32_t value, char* text) { OutC(text, zk::cvintst(value)); }
void cvrllst_C(double value, char* text) { OutC(text, zk::cvrllst(value)); }
ZkBool cvstint_C(const char* text, std::int32_t* value) { return cvstint(ShortOf(text).data(), value); }
ZkBool cvstlnt_C(const char* text, std::int32_t* value) { return cvstlnt(ShortOf(text).data(), value); }
ZkBool cvstrll_C(const char* text, double* value) { return cvstrll(ShortOf(text).data(), value); }
ZkBool Str2Ang_C(const char* text, ZkBool relative, double* angle) {
    return Str2Ang(ShortOf(text).data(), relative, angle);
}
void ang2str_C(double angle, char* text, ZkBool relative) {
    ThroughShort(text, [&](ZkShortString* s, std::int32_t n) { ang2str(angle, s, n, relative, 0); });
}
void cvangst_C(double angle, char* text) {
    ThroughShort(text, [&](ZkShortString* s, std::int32_t n) { cvangst(angle, s, n); });
}

// Addresses as two numbers.
void addr2ints(ZkAddr address, std::int32_t* page, std::int32_t* offset) {
    *page = address.page;
    *offset = address.offset;
}
// Stores the numbers as given, with no check that such an address exists: 3 and 40 give page 3,
// offset 40, which addr2ints splits into 3 and 40 again.
void ints2addr(ZkAddr* address, std::int32_t page, std::int32_t offset) { *address = {page, offset}; }
void ints2addr_C(std::int32_t page, std::int32_t offset, ZkAddr* address) { *address = {page, offset}; }

// Bits of a 32-bit set, numbered modulo 32.
void bitset(std::uint32_t* set, std::int32_t bit) { *set = zk::bitset(*set, bit); }
void bitclear(std::uint32_t* set, std::int32_t bit) { *set = zk::bitclear(*set, bit); }
// Takes the set by value, while bitset and bitclear change the caller's own.
ZkBool bittest(std::uint32_t set, std::int32_t bit) { return Bool(zk::bittest(set, bit)); }
std::int32_t bitfirst(std::uint32_t set) { return zk::bitfirst(set); }

// Function keys are numbered 1 to 20; any other key is -1.
ZkBool isFnKey(std::int32_t key) { return Bool(zk::FnKeyConv(Key{key}).has_value()); }
// Shares its conversion with isFnKey, so a key that gets -1 here is one for which isFnKey answers
// 0.
std::int32_t FnKeyConv(std::int32_t key) { return zk::FnKeyConv(Key{key}).value_or(-1); }

}  // namespace zk::api::thunks
