// A set of a store's page numbers that gives its lowest member at once.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zk {

// A bit for each page, and the lowest word that may hold one: a page that is taken in or left out costs a word's write
// and nothing from the heap, which the store's pages with room are on most blocks that fill or free a page.
class PageSet {
public:
    void Include(int page, bool included) {
        const auto word = static_cast<std::size_t>(page) / WordBits;
        if (included) {
            if (word >= words_.size()) words_.resize(word + 1);
            words_[word] |= Bit(page);
            lowestWord_ = std::min(lowestWord_, word);
        } else if (word < words_.size()) {
            words_[word] &= ~Bit(page);
        }
    }

    // Nothing when the set is empty.
    std::optional<int> Lowest() {
        while (lowestWord_ < words_.size() && words_[lowestWord_] == 0) ++lowestWord_;
        if (lowestWord_ == words_.size()) return std::nullopt;
        return static_cast<int>(lowestWord_ * WordBits) + std::countr_zero(words_[lowestWord_]);
    }

    void Clear() {
        words_.clear();
        lowestWord_ = 0;
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WordBits = 64;
    static Word Bit(int page) { return Word{1} << static_cast<std::size_t>(page) % WordBits; }

    std::vector<Word> words_;
    std::size_t lowestWord_ = 0;  // no word below it holds a page
};

}  // namespace zk
