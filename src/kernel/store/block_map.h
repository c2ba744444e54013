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

    // Marks the lowest free blocks used, as many as there are places or free blocks, and puts their numbers in the
    // places, lowest first: how many that were. One pass over the words, however many are taken.
    int TakeLowestFree(std::span<int> places) {
        int taken = 0;
        for (int word = 0; word < std::ssize(words_) && taken < std::ssize(places); ++word) {
            for (std::uint32_t& bits = words_[word]; ~bits != 0 && taken < std::ssize(places);) {
                const int bit = std::countr_one(bits);
                bits |= 1U << bit;
                places[taken++] = word * WordBits + bit;
            }
        }
        return taken;
    }

private:
    static constexpr int WordBits = 32;
    static constexpr std::uint32_t Bit(int block) { return 1U << block % WordBits; }

    std::array<std::uint32_t, BlocksPerPage / WordBits> words_{1};  // block 0 is the page's own header
};

}  // namespace zk
