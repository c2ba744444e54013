// Which blocks of a page are in use, as the page's first 16 bytes have it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "kernel/store/block.h"

namespace zk {

class BlockMap {
public:
    bool IsUsed(int block) const { return (words_[block / WordBits] & Bit(block)) != 0; }
    void MarkUsed(int block) { words_[block / WordBits] |= Bit(block); }
    void MarkFree(int block) { words_[block / WordBits] &= ~Bit(block); }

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

private:
    static constexpr int WordBits = 32;
    static constexpr std::uint32_t Bit(int block) { return 1U << block % WordBits; }

    std::array<std::uint32_t, BlocksPerPage / WordBits> words_{1};  // block 0 is the page's own header
};

}  // namespace zk
