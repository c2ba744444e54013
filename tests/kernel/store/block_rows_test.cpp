#include "kernel/store/block_rows.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

// Pages on both sides of the edges of the runs that the rows are found through, the last that a row holds among them.
TEST(BlockRows, KeepsEachBlocksValueApartWhereverItsPageLies) {
    const lgl_addr places[] = {{0, 64},    {0, PageSize - BlockSize}, {1, 0}, {63, 128}, {64, 128}, {65, 0},
                               {5000, 64}, {(1 << 20) - 1, 0}};
    BlockRows<int> rows;
    for (const lgl_addr at : places) EXPECT_EQ(rows.Find(at), nullptr) << at.page;
    for (int value = 1; const lgl_addr at : places) rows.Obtain(at) = value++;
    for (int value = 1; const lgl_addr at : places) {
        ASSERT_NE(rows.Find(at), nullptr) << at.page;
        EXPECT_EQ(*rows.Find(at), value++) << at.page;
    }
    // Another block of a page that has a row starts as the default leaves it; one of a page without a row has none.
    EXPECT_EQ(*rows.Find({64, 0}), 0);
    EXPECT_EQ(rows.Find({66, 0}), nullptr);
    EXPECT_EQ(rows.Find({4999, 64}), nullptr);

    rows.Clear();
    for (const lgl_addr at : places) EXPECT_EQ(rows.Find(at), nullptr) << at.page;
}

}  // namespace
}  // namespace zk
