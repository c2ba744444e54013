// Which blocks of a page are in use, as the page's first 16 bytes have it.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "kernel/store/block.h"

namespace zk {

class BlockMap {
public:
    bool IsUsed(int block) const { return (words_[block / WordBits] & Bit(block)) != 0; }
    // Whether the `count` blocks from `first` on, at most a word's worth and within the page, are all in use: one look
    // at the word or two that hold them.
    bool AllUsed(int first, int count) const {
        const int word = first / WordBits;
        std::uint64_t held = words_[word];
        if (word + 1 < std::ssize(words_)) held |= std::uint64_t{words_[word + 1]} << WordBits;
        const std::uint64_t wanted = ((std::uint64_t{1} << count) - 1) << (first % WordBits);
        return (held & wanted) == wanted;
    }
    void MarkUsed(int block) { words_[block / WordBits] |= Bit(block); }
    void MarkFree(int block) { words_[block / WordBits] &= ~Bit(block); }

    // The blocks in use in a row with one that is, from the lowest to one past the highest.
    std::pair<int, int> UsedAround(int block) const {
        int low = block;
        while (low > 0) {
            const int top = low - 1;
            const int room = top % WordBits + 1;
            const int ones = std::countl_one(words_[top / WordBits] << (WordBits - room));
            low -= std::min(ones, room);
            if (ones < room) break;
        }
        int high = block + 1;
        while (high < BlocksPerPage) {
            const int room = WordBits - high % WordBits;
            const int ones = std::countr_one(words_[high / WordBits] >> (high % WordBits));
            high += std::min(ones, room);
            if (ones < room) break;
        }
        return {low, high};
    }

    int UsedCount() const {
        int count = 0;
        for (const std::uint32_t word : words_) count += std::popcount(word);
        return count;
    }

    std::optional<int> LowestFree() const {
        for (int word = 0; word < std::ssize(words_); ++word) {
            if (~words_[word] != 0) return word * WordBits + std::countr_one(words_[word]);
        }
        return std::nullopt;
    }

    // Whether any block is free.
    bool HasRoom() const {
        return std::ranges::any_of(words_, [](std::uint32_t word) { return ~word != 0; });
    }

    // Marks the lowest free blocks used, at most `most`, and hands the number of each to `take`, lowest first: how
    // many that were. One pass over the words, however many are taken; a full word is only looked at.
    template <class Take>
    int TakeLowestFree(int most, Take&& take) {
        int taken = 0;
        for (int word = 0; word < std::ssize(words_) && taken < most; ++word) {
            std::uint32_t free = ~words_[word];
            if (free == 0) continue;
            const int first = word * WordBits;
            do {
                take(first + std::countr_zero(free));
                free &= free - 1;
            } while (++taken < most && free != 0);
            words_[word] = ~free;
        }
        return taken;
    }

private:
    static constexpr int WordBits = 32;
    static constexpr std::uint32_t Bit(int block) { return 1U << block % WordBits; }

    std::array<std::uint32_t, BlocksPerPage / WordBits> words_{1};  // block 0 is the page's own header
};

}  // namespace zk
