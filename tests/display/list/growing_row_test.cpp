#include "display/list/growing_row.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "display/list/item_store.h"

namespace zk {
namespace {

using ::testing::ElementsAre;

std::vector<std::uint32_t> Held(const GrowingRow<std::uint32_t>& row) { return {row.begin(), row.end()}; }

// A row grown far past the heap's small blocks, one element and many at a time, keeps every value in its place
// through each move of its room.
TEST(GrowingRowTest, KeepsWhatItHoldsAsItGrows) {
    GrowingRow<std::uint32_t> row;
    std::vector<std::uint32_t> expected;
    std::vector<std::uint32_t> block(1000);
    for (std::uint32_t round = 0; round < 300; ++round) {
        row.push_back(round);
        expected.push_back(round);
        std::iota(block.begin(), block.end(), round * 1000);
        row.append(block.begin(), block.end());
        expected.insert(expected.end(), block.begin(), block.end());
        ASSERT_GE(row.capacity(), row.size());
    }
    EXPECT_EQ(Held(row), expected);
}

// As a vector may be: the value or the values that it is grown from are its own, which its room takes along.
TEST(GrowingRowTest, GrowsFromItsOwnValues) {
    GrowingRow<std::uint32_t> row{1, 2, 3};
    for (std::uint32_t round = 0; round < 12; ++round) {
        row.push_back(row.front());
        row.append(row.begin(), row.begin() + 2);
    }
    ASSERT_EQ(row.size(), 3u + 12 * 3);
    EXPECT_TRUE(std::ranges::all_of(row, [](std::uint32_t value) { return value >= 1 && value <= 3; }));
    for (std::size_t grown = 0; grown < 12; ++grown) {
        EXPECT_THAT(std::vector(row.begin() + 3 + 3 * grown, row.begin() + 6 + 3 * grown), ElementsAre(1, 1, 2));
    }
    GrowingRow<std::uint32_t> doubled{4, 5};
    doubled.append(doubled.begin(), doubled.end());
    EXPECT_THAT(Held(doubled), ElementsAre(4, 5, 4, 5));
}

TEST(GrowingRowTest, CutsBackAndErasesInPlace) {
    GrowingRow<std::uint32_t> row{1, 2, 3, 4, 5, 6};
    const std::size_t room = row.capacity();
    row.erase(row.begin() + 1, row.begin() + 3);
    EXPECT_THAT(Held(row), ElementsAre(1, 4, 5, 6));
    row.erase(row.begin() + 2, row.end());
    EXPECT_THAT(Held(row), ElementsAre(1, 4));
    row.resize(4);
    EXPECT_THAT(Held(row), ElementsAre(1, 4, 0, 0));
    row.resize(1);
    EXPECT_THAT(Held(row), ElementsAre(1));
    row.clear();
    EXPECT_TRUE(row.empty());
    EXPECT_EQ(row.capacity(), room);
}

// A copy holds its own values; a move and a swap hand the room over, leaving nothing behind.
TEST(GrowingRowTest, CopiesMovesAndSwaps) {
    GrowingRow<std::uint32_t> row{7, 8, 9};
    GrowingRow<std::uint32_t> copy = row;
    copy[0] = 70;
    EXPECT_THAT(Held(row), ElementsAre(7, 8, 9));
    EXPECT_THAT(Held(copy), ElementsAre(70, 8, 9));

    GrowingRow<std::uint32_t> moved = std::move(copy);
    EXPECT_THAT(Held(moved), ElementsAre(70, 8, 9));
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): what a move leaves is part of the contract
    EXPECT_EQ(copy.capacity(), 0U);

    swap(row, moved);
    EXPECT_THAT(Held(row), ElementsAre(70, 8, 9));
    EXPECT_THAT(Held(moved), ElementsAre(7, 8, 9));
    moved = {};
    EXPECT_EQ(moved.capacity(), 0U);
    const GrowingRow<std::uint32_t>& same = row;
    row = same;  // assigned to itself, it keeps what it holds
    EXPECT_THAT(Held(row), ElementsAre(70, 8, 9));
}

// The records a recording holds come over whole when a store takes it, their indices moved past what it held.
TEST(GrowingRowTest, StoreAppendsRecordingsWhole) {
    ItemStore store;
    for (int round = 0; round < 3; ++round) {
        ItemStore recording;
        recording.entities.push_back({.firstItem = 0, .itemCount = 1});
        recording.items.push_back({.type = DLItem::Type::Outline, .first = 0, .count = 2});
        recording.vertices.Add({1.0 * round, 0});
        recording.vertices.Add({1.0 * round, 1});
        store.Append(recording);
    }
    ASSERT_EQ(store.entities.size(), 3U);
    std::vector<std::uint32_t> firstItems, firstVertices;
    for (const DLEntity& entity : store.entities) firstItems.push_back(entity.firstItem);
    for (const DLItem& item : store.items) firstVertices.push_back(item.first);
    EXPECT_THAT(firstItems, ElementsAre(0, 1, 2));
    EXPECT_THAT(firstVertices, ElementsAre(0, 2, 4));
    EXPECT_EQ(store.vertices[4].x, 2.0);
}

}  // namespace
}  // namespace zk
