/*
 * Checks the order and elevations of a rectangle's corners, and points of one turned to a given
 * axis.
 */
#include "geometry/plan/rectangle.h"

#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;

TEST(Rectangle, FollowsItsAxis) {
    EXPECT_THAT(rect_from_corners({0, 0, 1}, {4, 3, 2}),
                ElementsAre(Point{0, 0, 1}, Point{4, 0, 1}, Point{4, 3, 2}, Point{0, 3, 2}));
    EXPECT_THAT(rect_from_corners({}, {4, 3}, {}), ElementsAre(Point{}, Point{}, Point{4, 3}, Point{4, 3}));

    // The axis runs at 45 degrees, so the diagonal (0, 4) splits into sides (2, 2) and (-2, 2);
    // point 7 is halfway along the latter.
    const auto diamond = rect_points9({}, {0, 4}, {5, 5});
    EXPECT_THAT(diamond[1], IsPoint({2, 2}));
    EXPECT_THAT(diamond[7], IsPoint({-1, 1}));
}

}  // namespace
}  // namespace zk
