/*
 * Checks point containment, convexity and orientation, and canonical vertex order on small
 * polygons whose answers can be read off the coordinates. The functions are called directly with
 * literal points, and the tests share no state.
 */
#include "geometry/regions/polygons.h"

#include <array>
#include <vector>

#include "support/geometry_matchers.h"

namespace zk {
namespace {

using Points = std::vector<Point>;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Polygons, TellInsideFromOutsideAlsoWhereTheRayMeetsVertices) {
    using enum Containment;
    const Points square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // At y = 5 the notch tip (7, 5) has both its edges above it, so it must count as no crossing
    // or as two. In the stepped shape the same height runs along the edge from (10, 5) to (6, 5).
    const Points notched{{0, 0}, {10, 0}, {10, 10}, {7, 5}, {0, 10}};
    const Points stepped{{0, 0}, {10, 0}, {10, 5}, {6, 5}, {6, 10}, {3, 10}};
    const std::tuple<Points, Point, Containment> cases[] = {
        {square, {5, 5}, Inside},    {square, {10, 5}, OnBorder}, {square, {5, 9.9999999}, OnBorder},
        {square, {11, 5}, Outside},  {notched, {2, 5}, Inside},   {notched, {6, 9}, Outside},
        {stepped, {2, 5}, Inside},   {stepped, {1, 5}, Outside},  {{{0, 0}, {10, 5}, {0, 10}}, {5, 5}, Inside},
        {Points{}, {0, 0}, Outside},
    };
    for (const auto& [polygon, p, expected] : cases) EXPECT_EQ(pnt_in_poly(p, polygon), expected) << p.x << "," << p.y;
}

TEST(Polygons, AreJudgedByTheirCorners) {
    using enum Orientation;
    // The straight corner at (1, 0) must not spoil convexity.
    EXPECT_THAT(poly_convex(Points{{0, 0}, {1, 0}, {2, 0}, {2, 2}}), FieldsAre(true, Anticlockwise));
    EXPECT_THAT(poly_convex(Points{{0, 10}, {7, 5}, {10, 10}, {10, 0}, {0, 0}}), FieldsAre(false, Clockwise));
    EXPECT_EQ(poly_convex(Points{{0, 0}, {1, 1}, {2, 2}}).orientation, Undetermined);
}

TEST(Polygons, KeepEachEdgesFlagInCanonicalOrder) {
    Points clockwise{{1, 1, 7}, {1, 0, 7}, {0, 0, 5}, {0, 1, 7}};
    // Flag i belongs to the edge from vertex i to the next. The right edge starts at index 0 here
    // and at index 1 once the order is reversed.
    std::array rightEdgeOnly{true, false, false, false};
    EXPECT_THAT(poly_canon(clockwise, rightEdgeOnly), IsBox({0, 0, 5}, {1, 1, 5}));
    EXPECT_EQ(clockwise, (Points{{0, 0, 5}, {1, 0, 7}, {1, 1, 7}, {0, 1, 7}}));
    EXPECT_THAT(rightEdgeOnly, ElementsAre(false, true, false, false));

    Points many;
    for (int x = -150; x <= 150; ++x) many.push_back({1.0 * x, 1.0 * x * x});
    poly_fix(many);
    EXPECT_EQ(many.front(), Point{});
    EXPECT_TRUE(poly_fix({}).IsEmpty());
}

}  // namespace
}  // namespace zk
