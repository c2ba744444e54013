// How a network's edges are kept and found by their ids while they come and go.
#include <gtest/gtest.h>

#include <map>

#include "arch/network/edge_pool.h"

namespace zk::test {
namespace {

// Many come and go in an order that empties places in the middle of the runs that ids share, and every id still
// leads to its own edge, where it was made, or to nothing once it has gone.
TEST(EdgePool, FindsEachEdgeByItsIdWhileOthersComeAndGo) {
    EdgePool pool;
    std::map<std::uint64_t, TArchEdge*> live;
    std::uint64_t made = 0;
    std::uint64_t random = 12345;
    const auto next = [&] {
        random = random * 6364136223846793005ull + 1442695040888963407ull;
        return random >> 33;
    };
    for (int step = 0; step < 20'000; ++step) {
        if (live.empty() || next() % 3 != 0) {
            const EdgeId id{++made};
            TArchEdge& edge = pool.Make(id);
            EXPECT_EQ(edge.id, id);
            live[made] = &edge;
        } else {
            auto going = live.begin();
            std::advance(going, static_cast<std::ptrdiff_t>(next() % live.size()));
            pool.Free(*going->second);
            live.erase(going);
        }
    }
    for (std::uint64_t id = 1; id <= made; ++id) {
        const auto found = live.find(id);
        EXPECT_EQ(pool.Find(EdgeId{id}), found == live.end() ? nullptr : found->second) << id;
    }
    EXPECT_THROW(pool.At(EdgeId{made + 1}), std::logic_error);
}

TEST(EdgePool, GivesTheRoomOfOneThatWentToTheNextAsNew) {
    EdgePool pool;
    TArchEdge& first = pool.Make(EdgeId{1});
    TArchEdge& second = pool.Make(EdgeId{2});
    first.links.push_back(&second);
    first.links.push_back(&second);
    first.covered = true;
    first.madeInPass = 7;
    first.line = {{1, 2, 3}, {4, 5, 6}};
    pool.Free(first);

    TArchEdge& third = pool.Make(EdgeId{3});
    EXPECT_EQ(&third, &first);
    EXPECT_EQ(third.id, EdgeId{3});
    EXPECT_TRUE(third.links.empty());
    EXPECT_FALSE(third.covered);
    EXPECT_EQ(third.madeInPass, 0u);
    EXPECT_EQ(third.line, Segment{});
    EXPECT_EQ(pool.Find(EdgeId{1}), nullptr);
    EXPECT_EQ(&pool.At(EdgeId{2}), &second);
}

}  // namespace
}  // namespace zk::test
