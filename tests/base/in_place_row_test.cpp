/*
 * Checks that a row of fixed capacity keeps its elements in the order they were added, reports
 * when it is empty or full, and can be filled again once cleared.
 */
#include "base/in_place_row.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

using ::testing::ElementsAre;

// With defaults of its own, as the chords and pixels that such rows hold have.
struct Pair {
    int first = 0;
    double second = 0;

    bool operator==(const Pair&) const = default;
};

TEST(InPlaceRow, HoldsWhatWasAddedInOrderUntilFullAndAgainAfterAClear) {
    InPlaceRow<Pair, 2> row;
    EXPECT_TRUE(row.IsEmpty());
    row.Add({1, 2.5});
    EXPECT_FALSE(row.IsFull());
    row.Add({-3, 4.5});
    EXPECT_TRUE(row.IsFull());
    EXPECT_THAT(row.Items(), ElementsAre(Pair{1, 2.5}, Pair{-3, 4.5}));

    row.Clear();
    EXPECT_TRUE(row.IsEmpty());
    EXPECT_THAT(row.Items(), ElementsAre());
    row.Add({7, -1});
    EXPECT_THAT(row.Items(), ElementsAre(Pair{7, -1}));
}

TEST(InPlaceRow, FormsAnElementInPlaceAndLetsItChangeThere) {
    InPlaceRow<Pair, 3> row;
    row.Add({1, 1});
    // The reference leads to the element inside the row, not to a copy, so setting second to 8
    // turns {2, 0.5} into {2, 8} there.
    Pair& formed = row.Emplace(2, 0.5);
    formed.second = 8;
    row.Items().front().first = 5;
    EXPECT_THAT(row.Items(), ElementsAre(Pair{5, 1}, Pair{2, 8}));
    EXPECT_EQ(&formed, &row.Items().back());
}

}  // namespace
}  // namespace zk
