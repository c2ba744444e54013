/*
 * Trims, cuts, pads and rewrites text. With SSE2, trimming and the search for line breaks look at
 * 16 characters at once and leave the remainder to plain loops. SplitLines, LineIndex and FindLine
 * share LineFrom, so they agree on where a line ends. ExpandToken searches a copy brought to one
 * case but cuts from the original, and the checksums feed the trimmed text through Crc16Update.
 */
#include "base/text/strings.h"

#include <algorithm>
#include <bit>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/text/code_page.h"

namespace zk {
namespace {

constexpr std::string_view NeverInNames = "\"*<>?|";
constexpr std::string_view OnlyInPaths = ":\\/";

// The cast keeps characters from 0x80 up, which a signed char holds as negative numbers, from
// counting as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsOneOf(char c, std::string_view set) { return set.find(c) != set.npos; }

// ExpandToken applies positions in the result to the original text, so the change of case must
// keep the length.
std::string Comparable(std::string_view text, MatchCase match) {
    return match == MatchCase::Yes ? std::string(text) : UpperCase(text);
}

// Takes up to two case markers off the end of a text, and tells what they ask for.
CaseRule TakeCaseMarkers(std::string_view& text, std::string_view marker) {
    CaseRule rule = CaseRule::Keep;
    for (const CaseRule next : {CaseRule::Upper, CaseRule::Lower}) {
        // Any text ends with an empty marker, so without this test a missing marker would ask for
        // lower case. Of three markers, the first stays in the text.
        if (marker.empty() || !text.ends_with(marker)) break;
        text.remove_suffix(marker.size());
        rule = next;
    }
    return rule;
}

#ifdef __SSE2__
constexpr std::size_t Chunk = 16;  // the characters that one SSE2 register holds

// A bit for each character of a chunk that is no blank.
unsigned NonBlanks(const char* chunk) {
    // A signed comparison, with the top bit turned, compares as unsigned.
    const __m128i turn = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i lastBlank = _mm_set1_epi8(static_cast<char>(' ' ^ 0x80));
    // Turning the top bit makes a blank -96, 'A' -63 and 0xE9 105, so the last two compare greater
    // than the last blank.
    const __m128i turned = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk)), turn);
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(turned, lastBlank)));
}
#endif

}  // namespace

// The captions that fill the columns of the label files, some 25,000 at a start, are trimmed sixteen at a time.
std::string_view TrimLeft(std::string_view text) {
#ifdef __SSE2__
    for (; text.size() >= Chunk; text.remove_prefix(Chunk)) {
        if (const unsigned kept = NonBlanks(text.data()); kept != 0) {
            return text.substr(static_cast<std::size_t>(std::countr_zero(kept)));
        }
    }
#endif
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text) {
#ifdef __SSE2__
    for (; text.size() >= Chunk; text.remove_suffix(Chunk)) {
        if (const unsigned kept = NonBlanks(text.data() + text.size() - Chunk); kept != 0) {
            // The mask fills 16 bits with the last character in the top one, so it is counted as a
            // 16-bit number. For "ab" and 14 blanks the mask is 3, which has 14 zeros before it,
            // and 2 characters stay.
            const auto blanksAfter = std::countl_zero(static_cast<std::uint16_t>(kept));
            return text.substr(0, text.size() - static_cast<std::size_t>(blanksAfter));
        }
    }
#endif
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

namespace {

// Where the first CR or LF at or after `from` stands, or the size when there is none. The label files hold some 25,000
// short lines, which are all cut when they are edited, so a chunk of characters is looked at in one step.
[[gnu::always_inline]] inline std::size_t FindLineBreak(std::string_view text, std::size_t from) {
#ifdef __SSE2__
    const __m128i returns = _mm_set1_epi8('\r'), newlines = _mm_set1_epi8('\n');
    // The test keeps the 16-byte load inside the text; the loop below takes the last few
    // characters.
    for (; from + Chunk <= text.size(); from += Chunk) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const int breaks =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, returns), _mm_cmpeq_epi8(chunk, newlines)));
        if (breaks != 0) return from + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(breaks)));
    }
#endif
    for (; from < text.size(); ++from) {
        if (text[from] == '\r' || text[from] == '\n') return from;
    }
    return text.size();
}

[[gnu::always_inline]] inline FoundLine LineFrom(std::string_view text, std::size_t start) {
    const std::size_t end = FindLineBreak(text, start);
    if (end == text.size()) return {end, end};
    // A CR that ends the text has nothing behind it to look at. "a\r\nb" ends at 1 and goes on at
    // 3, while LF CR makes two breaks.
    const bool crlf = text.data()[end] == '\r' && end + 1 < text.size() && text.data()[end + 1] == '\n';
    return {end, end + (crlf ? 2 : 1)};
}

// Calls `visit` with where each line starts and ends, without its break.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    // A break at the end starts no further line: "a\n" is one line, and an empty text has none.
    for (std::size_t at = 0; at < text.size();) {
        const FoundLine line = LineFrom(text, at);
        visit(at, line.end);
        at = line.next;
    }
}

}  // namespace

FoundLine FindLine(std::string_view text, std::size_t start) { return LineFrom(text, start); }

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    ForEachLine(text,
                [&](std::size_t start, std::size_t end) { lines.emplace_back(text.data() + start, end - start); });
    return lines;
}

LineIndex::LineIndex(std::string_view text) : text_(text.substr(0, std::numeric_limits<std::uint32_t>::max())) {
    ForEachLine(text_, [&](std::size_t start, std::size_t) { starts_.push_back(static_cast<std::uint32_t>(start)); });
    // This closing entry lets a line be taken as what lies between two starts: "a\r\nb" gives 0, 3
    // and 4, which is two lines.
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

std::string_view TakeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

std::string_view strsub(std::string_view text, int start, int count) {
    // These tests come first because substr throws on a start past the end, and a negative number
    // would turn into a huge one.
    if (start < 1 || start > std::ssize(text) || count < 1) return {};
    return text.substr(start - 1, count);
}

std::string strpad(std::string_view text, std::size_t length, char fill) {
    std::string padded(text);
    padded.resize(std::max(length, text.size()), fill);
    return padded;
}

std::string PadLeft(std::string_view text, std::size_t length, char fill) {
    // The numbers are unsigned, so min keeps the subtraction from wrapping when the text is longer
    // than the length.
    return std::string(length - std::min(length, text.size()), fill).append(text);
}

std::string strinc(std::string_view text) {
    std::string next(text);
    // A 9 turns to 0 and passes the carry to the left; the first other digit takes it and ends the
    // loop. "99" gives "00", which is why RoundDigits puts a zero in front.
    for (auto digit = next.rbegin(); digit != next.rend() && IsDigitChar(*digit); ++digit) {
        if (*digit != '9') {
            ++*digit;
            break;
        }
        *digit = '0';
    }
    return next;
}

std::string StrApplyCase(std::string_view text, CaseRule rule) {
    if (rule == CaseRule::Keep) return std::string(text);
    return rule == CaseRule::Upper ? UpperCase(text) : LowerCase(text);
}

std::string CapitalizeWords(std::string_view text) {
    std::string words = LowerCase(text);
    bool startsWord = true;
    for (char& c : words) {
        if (startsWord) c = UpCaseChar(c);
        startsWord = IsOneOf(c, " \\/");
    }
    return words;
}

std::string RemoveAmpersands(std::string_view caption) {
    std::string plain(caption);
    std::erase(plain, '&');
    return plain;
}

bool IsValidFileName(std::string_view name, PathAllowed path) {
    return std::ranges::none_of(name, [path](char c) {
        return IsOneOf(c, NeverInNames) || (path == PathAllowed::No && IsOneOf(c, OnlyInPaths));
    });
}

std::string ReplaceFileNameChars(std::string_view text, char replacement) {
    std::string name(text);
    std::ranges::replace_if(
        name, [](char c) { return IsOneOf(c, NeverInNames) || IsOneOf(c, OnlyInPaths); }, replacement);
    return name;
}

bool HasToken(std::string_view text, std::string_view keyword, MatchCase match) {
    return !keyword.empty() && Comparable(text, match).find(Comparable(keyword, match)) != std::string::npos;
}

std::string ExpandToken(std::string_view text, std::string_view keyword, std::string_view value,
                        std::string_view caseMarker, MatchCase match) {
    // An empty keyword would match at the same place for ever.
    if (keyword.empty()) return std::string(text);
    const std::string searched = Comparable(text, match);
    const std::string wanted = Comparable(keyword, match);

    std::string expanded;
    std::size_t done = 0;
    for (std::size_t hit; (hit = searched.find(wanted, done)) != searched.npos; done = hit + wanted.size()) {
        // Markers are looked for after the previous hit, and are dropped from the result. With
        // marker "^", keyword "%N" and value "Plan", "a^%N" gives "aPLAN" and "a^^%N" gives
        // "aplan".
        std::string_view before = text.substr(done, hit - done);
        const CaseRule rule = TakeCaseMarkers(before, caseMarker);
        expanded.append(before).append(StrApplyCase(value, rule));
    }
    return expanded.append(text.substr(done));
}

std::uint16_t Crc16Update(std::uint8_t byte, std::uint16_t crc) {
    // The lowest bit goes first, so the polynomial 0x8005 stands here with its bits reversed. Byte
    // 1 from 0 gives 0xC0C1.
    constexpr std::uint16_t Polynomial = 0xA001;
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? Polynomial : 0);
    return crc;
}

std::string StrCrc16Text(std::string_view text) { return StrCrc16Text255(text.substr(0, 81)); }

std::string StrCrc16Text255(std::string_view text) {
    std::uint16_t crc = 0;
    // The text is cut before it is trimmed, so leading blanks use up part of the length. A blank
    // text gives "0".
    for (const char c : Trim(text.substr(0, 255))) crc = Crc16Update(static_cast<std::uint8_t>(c), crc);
    return std::to_string(crc);
}

}  // namespace zk
