/*
 * Converts single-byte text to and from Unicode and UTF-8, and folds and compares it without
 * regard to case. The UTF-8 functions walk the text and leave each character to ToUnicode or
 * FromUnicode, which share one table of exceptions. The case functions look bytes up in tables
 * built at compile time, and the comparisons fold both sides to upper case. Nothing here changes
 * at run time, so calls need no order.
 */
#include "base/text/code_page.h"

#include <algorithm>
#include <array>
#include <bit>

namespace zk {
namespace {

using Byte = unsigned char;

// The code page differs from the first 256 code points only in these 32 places.
constexpr Byte FirstSpecial = 0x80;
// Entry i belongs to byte 0x80 + i, so the unassigned codes must keep their places or those after
// them would shift.
constexpr std::u32string_view Specials =
    U"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
    U"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

struct CaseTables {
    std::array<Byte, 256> upper, lower;
};

constexpr CaseTables Cases = [] {
    struct Letters {
        int firstUpper, firstLower, count;
    };
    CaseTables tables{};
    for (int code = 0; code < 256; ++code) tables.upper[code] = tables.lower[code] = static_cast<Byte>(code);
    // The ranges step around codes that have no partner: 23 letters from 0xC0 end at 0xD6, and the
    // next range starts at 0xD8, so 0xD7 and 0xF7 keep mapping to themselves, as does 0xDF.
    for (const auto [upper, lower, count] : {Letters{'A', 'a', 26},
                                             {0xC0, 0xE0, 23},
                                             {0xD8, 0xF8, 7},
                                             {0x8A, 0x9A, 1},
                                             {0x8C, 0x9C, 1},
                                             {0x8E, 0x9E, 1},
                                             {0x9F, 0xFF, 1}}) {
        for (int i = 0; i < count; ++i) {
            tables.upper[lower + i] = static_cast<Byte>(upper + i);
            tables.lower[upper + i] = static_cast<Byte>(lower + i);
        }
    }
    return tables;
}();

Byte UpperCode(char c) { return Cases.upper[static_cast<Byte>(c)]; }

struct Utf8Sequence {
    char32_t codePoint;
    std::size_t length;
};

// The multi-byte sequence that a text starts with, if it is well formed.
std::optional<Utf8Sequence> LeadingSequence(std::string_view utf8) {
    // Indexed by sequence length, to refuse a code point written longer than it need be: C0 80
    // decodes to 0, which is below 0x80.
    constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<Byte>(utf8.front());
    // The leading one bits give the length: 0xC3 has two. ASCII has none and a continuation byte
    // one, so neither counts as a sequence here. The text must not be empty.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > utf8.size()) return std::nullopt;

    // For C3 A9 the mask is 0x1F, which leaves 3; the next byte adds 0x29, giving 3 << 6 | 0x29 =
    // 0xE9.
    char32_t codePoint = lead & (0x7F >> length);
    for (const char next : utf8.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (codePoint < SmallestOfLength[length]) return std::nullopt;
    return Utf8Sequence{codePoint, length};
}

}  // namespace

char32_t ToUnicode(char c) {
    const auto code = static_cast<Byte>(c);
    return code >= FirstSpecial && code < FirstSpecial + Specials.size() ? Specials[code - FirstSpecial] : code;
}

std::optional<char> FromUnicode(char32_t codePoint) {
    // The cut to one byte holds only if it maps back. U+20AC is cut to 0xAC, which stands for
    // U+00AC, so the search finds it at index 0 and returns 0x80.
    if (const auto same = static_cast<char>(codePoint); ToUnicode(same) == codePoint) return same;
    const std::size_t index = Specials.find(codePoint);
    if (index == Specials.npos) return std::nullopt;
    return static_cast<char>(FirstSpecial + index);
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const char32_t codePoint = ToUnicode(c);
        if (codePoint < 0x80) {
            utf8 += c;
            continue;
        }
        // Three bytes are enough, as no code point in the table reaches 0x10000: U+20AC becomes E2
        // 82 AC.
        if (codePoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | codePoint >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | codePoint >> 12);
            utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto sequence = LeadingSequence(utf8);
        // A well-formed sequence is consumed whole even when it yields "?", so a four-byte
        // character leaves one "?" and not four.
        text += sequence ? FromUnicode(sequence->codePoint).value_or('?') : utf8.front();
        utf8.remove_prefix(sequence ? sequence->length : 1);
    }
    return text;
}

std::string FromFileText(std::string_view bytes) {
    // Left in place, the mark would decode to U+FEFF, which the code page lacks, and the text
    // would begin with "?".
    if (bytes.starts_with(Utf8ByteOrderMark)) bytes.remove_prefix(Utf8ByteOrderMark.size());
    return FromUtf8(bytes);
}

char UpCaseChar(char c) { return static_cast<char>(UpperCode(c)); }

char LowCaseChar(char c) { return static_cast<char>(Cases.lower[static_cast<Byte>(c)]); }

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpCaseChar);
    return upper;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowCaseChar);
    return lower;
}

std::weak_ordering CompareNoCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                  [](char x, char y) { return UpperCode(x) <=> UpperCode(y); });
}

// Most names are compared with one written in the same case, which a compare of their bytes settles.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a == b || std::ranges::equal(a, b, [](char x, char y) { return UpperCode(x) == UpperCode(y); }));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, and the sizes then differ, so the answer is
    // false.
    return EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test must come first: the subtraction would wrap for a longer suffix, and substr
    // would throw.
    return text.size() >= suffix.size() && EqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace zk
