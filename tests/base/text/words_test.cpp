// Counting and taking the words between delimiters.
#include "base/text/words.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

// The count has to equal the number of words, since the loop below indexes words by it.
struct WordCase {
    std::string_view text;
    char delimiter;
    int count;
    std::vector<std::string> words;
};

// A run of delimiters, also at either end, separates no empty words: "a,,b," has two. Blanks are
// ordinary characters unless they are the delimiter, so "alpha beta" stays one word.
TEST(Words, CountAndExtractSkipEmptyRuns) {
    const WordCase cases[] = {
        {"", ',', 0, {}},
        {",,,", ',', 0, {}},
        {"a,,b,", ',', 2, {"a", "b"}},
        {",alpha beta,gamma", ',', 2, {"alpha beta", "gamma"}},
        {"one two  three", ' ', 3, {"one", "two", "three"}},
        {"whole", ';', 1, {"whole"}},
    };
    for (const WordCase& c : cases) {
        EXPECT_EQ(WordCount(c.text, c.delimiter), c.count) << c.text;
        for (int n = 1; n <= c.count; ++n) EXPECT_EQ(ExtractWord(c.text, c.delimiter, n), c.words[n - 1]) << c.text;
        // Asking for one word more than there are gives empty text rather than the last word
        // again.
        EXPECT_EQ(ExtractWord(c.text, c.delimiter, c.count + 1), "") << c.text;
    }
}

TEST(Words, ANumberBelowOneGivesNoWord) {
    EXPECT_EQ(ExtractWord("a,b", ',', 0), "");
    EXPECT_EQ(ExtractWord("a,b", ',', -1), "");
}

}  // namespace
}  // namespace zk
