// The words of a text as the speller sees them: runs of letters, with apostrophes inside them. Text is Windows-1252.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zk {

struct WordSpan {
    std::size_t at = 0;
    std::size_t length = 0;
};

bool IsWordLetter(char c);
// The first word that begins at or after `from`.
std::optional<WordSpan> NextWord(std::string_view text, std::size_t from);

}  // namespace zk
