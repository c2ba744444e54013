// How an edge keeps the edges that it is linked with.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "arch/network/edge.h"

namespace zk::test {
namespace {

std::vector<TArchEdge*> Held(const EdgeLinks& links) { return {links.begin(), links.end()}; }

// Grown past the room in place and shrunk back below it, in every order, they stay in the order of linking.
TEST(EdgeLinks, KeepTheOrderOfLinkingAsTheyGrowAndShrink) {
    std::vector<TArchEdge> edges(12);
    EdgeLinks links;
    std::vector<TArchEdge*> expected;
    for (TArchEdge& edge : edges) {
        links.push_back(&edge);
        expected.push_back(&edge);
        ASSERT_EQ(Held(links), expected);
    }
    const TArchEdge stranger;
    links.Remove(&stranger);
    ASSERT_EQ(Held(links), expected);
    for (const std::size_t going : {3u, 0u, 11u, 7u, 5u, 1u, 9u, 2u}) {
        links.Remove(&edges[going]);
        std::erase(expected, &edges[going]);
        ASSERT_EQ(Held(links), expected) << going;
        ASSERT_EQ(links.size(), expected.size());
    }
    for (const std::size_t coming : {1u, 2u, 3u, 0u, 5u}) {
        links.push_back(&edges[coming]);
        expected.push_back(&edges[coming]);
        ASSERT_EQ(Held(links), expected) << coming;
    }
    EXPECT_EQ(links[2], expected[2]);
    const EdgeLinks copy = links;
    links.clear();
    EXPECT_TRUE(links.empty());
    EXPECT_EQ(Held(copy), expected);
    links.Remove(&edges[4]);
    EXPECT_TRUE(links.empty());
}

}  // namespace
}  // namespace zk::test
