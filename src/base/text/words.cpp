/*
 * Walks a text from left to right and hands out its words with their numbers; counting and
 * extracting share that walk and differ in when they stop it.
 */
#include "base/text/words.h"

namespace zk {
namespace {

// Calls `word` with each run and its number, until it returns true.
template <class Visit>
void ForEachWord(std::string_view text, char delimiter, Visit word) {
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(delimiter, at);
        // Only delimiters are left, as behind the b of "a,,b,", so no empty word is handed out.
        if (start == std::string_view::npos) return;
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        if (word(++number, text.substr(start, end - start))) return;
        at = end;
    }
}

}  // namespace

int WordCount(std::string_view text, char delimiter) {
    int count = 0;
    ForEachWord(text, delimiter, [&count](int number, std::string_view) {
        // Numbers rise by one from 1, so the last one seen is the count.
        count = number;
        return false;
    });
    return count;
}

std::string ExtractWord(std::string_view text, char delimiter, int n) {
    std::string found;
    if (n < 1) return found;
    ForEachWord(text, delimiter, [&](int number, std::string_view word) {
        if (number == n) found = word;
        return number == n;
    });
    return found;
}

}  // namespace zk
