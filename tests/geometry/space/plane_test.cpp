/*
 * Tests planes through polygons, the frames and intersections built on them, and picking along a
 * line of sight. Most cases use Ramp, whose height at any point is x + 1, so expected results can
 * be checked by eye.
 */
#include "geometry/space/plane.h"

#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Optional;

// z = x + 1. The first three vertices lie on one line.
constexpr Point Ramp[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {2, 2, 3}, {0, 2, 1}};

TEST(Plane, OfAPolygon) {
    // The cross product (-4, 0, 4) is divided by its squared length, 32, so the normal is not of
    // unit length.
    EXPECT_THAT(poly_normal(Ramp), IsPoint({-4.0 / 32, 0, 4.0 / 32}));
    EXPECT_NEAR(poly_planefit(Ramp).ValueAt({7, 3, 8}), 0, RoundingError);
    EXPECT_THAT(poly_plane({7, 3, 50}, Ramp), IsPoint({7, 3, 8}));

    const Point wall[] = {{0, 0, 2}, {5, 0, 0}, {5, 0, 9}};
    // An upright plane has no single height at (7, 3), and the result takes the first vertex's z
    // of 2.
    EXPECT_THAT(poly_plane({7, 3, 50}, wall), IsPoint({7, 3, 2}));
}

TEST(Plane, FramesLieAcrossTheirNormal) {
    EXPECT_THAT(plane_frame(UnitZ, {}), ElementsAre(IsPoint({}), IsPoint({0, -1, 0}), IsPoint({1, 0, 0})));
    // The first three normals each have a different smallest component, so the frame is tried with
    // each axis as the one most nearly perpendicular.
    for (const Point normal : {Point{0.1, 2, 3}, {1, 0.1, 3}, {1, 2, 0.1}, {1, 2, 3}}) {
        const auto [p0, p1, p2] = plane_frame(normal, {4, 5, 6});
        EXPECT_THAT(vec_normalize(calcplane(p0, p1, p2).normal), IsPoint(vec_normalize(normal)));
    }
}

TEST(Plane, LinesMeetOnlyWhenNeitherSkewNorParallel) {
    // The lines are endless: (3, 3, 3) lies beyond both pairs of points.
    EXPECT_THAT(intr_lines3d({0, 0, 0}, {1, 1, 1}, {6, 0, 3}, {5, 1, 3}), Optional(IsPoint({3, 3, 3})));
    EXPECT_FALSE(intr_lines3d({0, 0, 0}, {1, 0, 0}, {4, 1, 2}, {4, 2, 2}));
    EXPECT_THAT(ClosestApproach({0, 0, 0}, {1, 0, 0}, {4, 1, 2}, {4, 2, 2}), Optional(IsPoint({4, 0, 0})));
    EXPECT_FALSE(intr_lines3d({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}));

    // 2z - 6 = 0, the level z = 3, with a normal that is not of unit length.
    const Plane level{{0, 0, 2}, -6};
    EXPECT_THAT(intr_lineplane({0, 0, 1}, {1, 2, 2}, level, Fuzz), Optional(IsPoint({2, 4, 3})));
    EXPECT_FALSE(intr_lineplane({0, 0, 0}, {1, 0, 0.00005}, level, Fuzz));
    EXPECT_FALSE(intr_lineplane({0, 0, 0}, {0, 0, 0.01}, level, 0.1));
}

TEST(Plane, PickingFollowsTheLineOfSight) {
    // The quarter turn makes the view's x the world's z, so 2.5 is a height and the ramp gives x =
    // 1.5.
    const Matrix fromTheWest = setrotate(HalfPi, Axis::Y);
    EXPECT_THAT(pick_on_poly({2.5, 1}, Ramp, fromTheWest), Optional(IsPoint({1.5, 1, 2.5})));
    // A view flattened in z cannot be inverted, so there is no line of sight.
    EXPECT_FALSE(pick_on_poly({2.5, 1}, Ramp, setscale({1, 1, 0})));
}

}  // namespace
}  // namespace zk
