// Words of a text that one character separates, and the code pages on either side of the dictionary and the desktop.
#pragma once

#include <string>
#include <string_view>

namespace zk {

// The maximal runs of characters other than the delimiter: "a,,b," holds two words at ",".
int WordCount(std::string_view text, char delimiter);
// The n-th of them, counted from 1; empty when there are fewer, or n is below 1.
std::string ExtractWord(std::string_view text, char delimiter, int n);

// Drawing texts and the desktop's texts are both Windows-1252 here, so these change nothing. They mark where a text
// crosses from the one to the other.
inline std::string OemToAnsi(std::string_view text) { return std::string(text); }
inline std::string AnsiToOem(std::string_view text) { return std::string(text); }

}  // namespace zk
