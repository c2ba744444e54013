/*
 * Cuts Windows-1252 text into words. NextWord skips to the first letter and then runs on over
 * letters and over apostrophes that stand between letters. A caller goes on from the end of the
 * span that it was given.
 */
#include "text/spelling/words.h"

#include "base/text/code_page.h"

namespace zk {
namespace {

constexpr char Apostrophe = '\'';
constexpr char RightQuote = '\x92';

bool IsApostrophe(char c) { return c == Apostrophe || c == RightQuote; }

}  // namespace

bool IsWordLetter(char c) {
    const char32_t code = ToUnicode(c);
    if ((code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z')) return true;
    // The letters of Latin-1, without the signs of multiplication and division, and those that Windows-1252 adds.
    if (code >= 0xC0 && code <= 0xFF) return code != 0xD7 && code != 0xF7;
    return code == 0x160 || code == 0x161 || code == 0x152 || code == 0x153 || code == 0x17D || code == 0x17E ||
           code == 0x178;
}

std::optional<WordSpan> NextWord(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && !IsWordLetter(text[at])) ++at;
    if (at >= text.size()) return std::nullopt;
    std::size_t end = at;
    while (end < text.size()) {
        if (IsWordLetter(text[end])) {
            ++end;
        } else if (IsApostrophe(text[end]) && end + 1 < text.size() && IsWordLetter(text[end + 1])) {
            // Takes the apostrophe and the letter after it together: "don't" is one word of 5
            // characters, while "dogs'" ends after 4.
            end += 2;
        } else {
            break;
        }
    }
    return WordSpan{at, end - at};
}

}  // namespace zk
