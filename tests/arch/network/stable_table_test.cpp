// How the network's tables keep their values and find them by their keys while they come and go.
#include <gtest/gtest.h>

#include <map>

#include "arch/network/stable_table.h"

namespace zk::test {
namespace {

// Many come and go in an order that empties places in the middle of the runs that keys share, and every key still
// leads to its own value, where it was made, or to nothing once it has gone. The keys are made counting up by `step`:
// by one, as the network's ids, and by a large power of two, which gives keys kept in order one home in every table
// smaller than the step, so that all of them lie in one run. Room made halfway for as many again places every key
// anew, with the holes that those that went left among them.
template <Homes homes>
void ComeAndGo(std::uint64_t step, bool roomHalfway) {
    StableTable<std::uint64_t, std::uint64_t, homes> table;
    std::map<std::uint64_t, std::uint64_t*> live;
    std::uint64_t made = 0;
    std::uint64_t random = 12345;
    const auto next = [&] {
        random = random * 6364136223846793005ull + 1442695040888963407ull;
        return random >> 33;
    };
    const int steps = step == 1 ? 20'000 : 3'000;
    for (int turn = 0; turn < steps; ++turn) {
        if (roomHalfway && turn == steps / 2) table.Reserve(table.Count() + steps);
        if (live.empty() || next() % 3 != 0) {
            made += step;
            std::uint64_t& value = table.Obtain(made);
            value = made;
            live[made] = &value;
        } else {
            auto going = live.begin();
            std::advance(going, static_cast<std::ptrdiff_t>(next() % live.size()));
            table.Remove(going->first);
            live.erase(going);
        }
    }
    for (std::uint64_t key = step; key <= made; key += step) {
        const auto found = live.find(key);
        EXPECT_EQ(table.Find(key), found == live.end() ? nullptr : found->second) << key;
        if (found != live.end()) {
            EXPECT_EQ(*found->second, key);
        }
    }
    EXPECT_EQ(table.Count(), live.size());
    table.Remove(made + step);
    EXPECT_THROW(table.At(made + step), std::logic_error);
}

TEST(StableTable, FindsEachValueByItsKeyWhileOthersComeAndGo) {
    for (const std::uint64_t step : {std::uint64_t{1}, std::uint64_t{1} << 20}) {
        for (const bool roomHalfway : {false, true}) {
            SCOPED_TRACE(testing::Message() << step << (roomHalfway ? " with room made halfway" : ""));
            ComeAndGo<Homes::Spread>(step, roomHalfway);
            ComeAndGo<Homes::InOrder>(step, roomHalfway);
        }
    }
}

// A key that has one is given it again; one that goes leaves its room, as it was, to the next that is made.
TEST(StableTable, GivesTheRoomOfOneThatWentToTheNextThatIsMade) {
    int a = 0, b = 0, c = 0;
    StableTable<const int*, std::vector<int>> table;
    std::vector<int>& first = table.Obtain(&a);
    first = {1, 2, 3};
    std::vector<int>& second = table.Obtain(&b);
    EXPECT_EQ(&table.Obtain(&a), &first);
    table.Remove(&a);
    EXPECT_EQ(table.Find(&a), nullptr);

    std::vector<int>& third = table.Obtain(&c);
    EXPECT_EQ(&third, &first);
    EXPECT_EQ(third, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(&table.At(&b), &second);
}

}  // namespace
}  // namespace zk::test
