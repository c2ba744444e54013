// Text inside the program is Windows-1252 bytes. Here are its letter cases, and the way to and from Unicode.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

// Every byte has a code point: the five that the code page leaves unassigned stand for themselves.
char32_t ToUnicode(char c);
std::optional<char> FromUnicode(char32_t codePoint);

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::string ToUtf8(std::string_view text);
// A character that the code page lacks becomes "?". A byte that is no part of a UTF-8 sequence is kept.
std::string FromUtf8(std::string_view utf8);
// The text of a file that an editor saved in UTF-8, with its byte-order mark or without, or that the program wrote in
// its code page, whose accented letters start no UTF-8 sequence.
std::string FromFileText(std::string_view bytes);

char UpCaseChar(char c);
char LowCaseChar(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Orders by the codes of the upper-case forms.
std::weak_ordering CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// For sorting, and for maps whose keys are names.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

}  // namespace zk
