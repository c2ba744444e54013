#include "kernel/records/address_table.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <random>

namespace zk {
namespace {

// Entities' addresses, as the store hands them out: a few pages, each of many blocks, so that homes collide and runs
// of probed slots wrap past the table's end.
lgl_addr AddressOf(int n) { return {1 + n % 7, n / 7 % 128 * 64}; }

// Every step is checked against an ordered map: a slot moved back over a hole to the wrong place, or left beyond one,
// or one that a reserve of room did not place anew, is a value that Find no longer reaches, or one that it reaches
// under another address. The room asked for is at times less than the table holds, and at times more.
TEST(AddressTable, HoldsWhatAMapHoldsThroughGrowthReservesAndRemovals) {
    AddressTable<int> table;
    std::map<lgl_addr, int> expected;
    std::mt19937 random(54);
    for (int step = 0; step < 40'000; ++step) {
        if (step % 4'999 == 0) table.Reserve(table.size() / 2 + random() % 2'000);
        const lgl_addr address = AddressOf(static_cast<int>(random() % 900));
        if (random() % 3 == 0) {
            const auto kept = expected.find(address);
            const std::optional<int> taken = table.Extract(address);
            ASSERT_EQ(taken.has_value(), kept != expected.end()) << step;
            if (taken) {
                ASSERT_EQ(*taken, kept->second) << step;
            }
            if (kept != expected.end()) expected.erase(kept);
        } else {
            *table.At(address) = step;
            expected[address] = step;
        }
        ASSERT_EQ(table.size(), expected.size()) << step;
    }
    for (int n = 0; n < 900; ++n) {
        const auto kept = expected.find(AddressOf(n));
        const int* found = table.Find(AddressOf(n));
        ASSERT_EQ(found != nullptr, kept != expected.end()) << n;
        if (found) {
            EXPECT_EQ(*found, kept->second) << n;
        }
    }
    std::map<lgl_addr, int> visited;
    table.ForEach([&](lgl_addr address, int value) { visited[address] = value; });
    EXPECT_EQ(visited, expected);
}

TEST(AddressTable, NilIsNeverAKey) {
    AddressTable<int> table;
    *table.At({1, 64}) = 1;
    for (const lgl_addr nil : {lgl_addr{}, lgl_addr{0, 0}}) {
        EXPECT_EQ(table.At(nil), nullptr);
        EXPECT_EQ(table.Find(nil), nullptr);
        EXPECT_EQ(table.Extract(nil), std::nullopt);
    }
    EXPECT_EQ(table.size(), 1u);
}

// An object's end may look for its neighbours in the index that held it.
struct LooksAtItsTable {
    AddressTable<std::unique_ptr<LooksAtItsTable>>* table;
    bool* sawItself;
    int* neighboursSeen;
    ~LooksAtItsTable() {
        *sawItself = table->Find({3, 0}) != nullptr;
        for (int n = 1; n < 100; ++n) *neighboursSeen += table->Find({3, n * 64}) != nullptr;
    }
};

TEST(AddressTable, AValueTakenOutEndsWithTheTableWholeWithoutIt) {
    AddressTable<std::unique_ptr<LooksAtItsTable>> table;
    bool sawItself = true;
    int neighboursSeen = 0;
    // Every address in one page, so that many were probed past the one taken out, and move back over it.
    for (int n = 0; n < 100; ++n) *table.At({3, n * 64}) = nullptr;
    *table.At({3, 0}) = std::make_unique<LooksAtItsTable>(&table, &sawItself, &neighboursSeen);
    table.Extract({3, 0});
    EXPECT_FALSE(sawItself);
    EXPECT_EQ(neighboursSeen, 99);
    EXPECT_EQ(table.size(), 99u);
}

}  // namespace
}  // namespace zk
