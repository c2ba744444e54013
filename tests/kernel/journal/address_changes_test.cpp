#include "kernel/journal/address_changes.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace zk::test {
namespace {

// The table of identities against a plain map, through enough growth and taking out for every slot to have been moved
// back over others: addresses crowd into a few pages, as those of one erase do. Some lie beyond the pages that the
// table keeps a row for, or between blocks, and are held apart from those.
TEST(AddressIdentities, FindEveryAddressAsAMapWouldThroughEntriesAndRemovals) {
    AddressIdentities table;
    std::unordered_map<lgl_addr, std::uint32_t> expected;
    std::mt19937 random(54);
    std::uniform_int_distribution<int> page(1, 6);
    std::uniform_int_distribution<int> block(1, 127);
    std::uniform_int_distribution<int> action(0, 9);
    std::uniform_int_distribution<int> where(0, 3);
    const auto anAddress = [&]() -> lgl_addr {
        switch (where(random)) {
        case 0: return {(1 << 20) + page(random), block(random) * 64};  // past every page's row
        case 1: return {page(random), block(random) * 64 + 8};          // not a block's
        default: return {page(random), block(random) * 64};
        }
    };
    for (std::uint32_t step = 0; step < 40'000; ++step) {
        const lgl_addr address = anAddress();
        SCOPED_TRACE(testing::Message() << "step " << step << " at " << AddrText(address));
        switch (action(random)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const auto [identity, isNew] = table.TryEmplace(address, step);
            const auto [known, isNewThere] = expected.try_emplace(address, step);
            ASSERT_EQ(isNew, isNewThere);
            ASSERT_EQ(identity, known->second);
            break;
        }
        case 4:
            table.Assign(address, step);
            expected[address] = step;
            break;
        default: {
            const std::optional<std::uint32_t> identity = table.Extract(address);
            const auto known = expected.extract(address);
            ASSERT_EQ(identity, known ? std::optional(known.mapped()) : std::nullopt);
        }
        }
    }
    for (const auto& [address, identity] : expected) EXPECT_EQ(table.TryEmplace(address, 0).first, identity);
}

TEST(AddressIdentities, KeepAnIdentityOfNone) {
    AddressIdentities table;
    table.Assign({1, 64}, 0);
    EXPECT_EQ(table.TryEmplace({1, 64}, 7), std::pair(std::uint32_t{0}, false));
    EXPECT_EQ(table.Extract({1, 64}), 0U);
    EXPECT_EQ(table.Extract({1, 64}), std::nullopt);
}

}  // namespace
}  // namespace zk::test
