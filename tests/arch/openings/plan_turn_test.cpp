// Turns in the plan by whole right angles map points on a grid onto the grid, to the bit.
#include <gmock/gmock.h>

#include <cmath>

#include "arch/openings/generators/plan_turn.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

struct Turn {
    double angle;
    Point expected;  // of (3, 5, 7)
};

// A quarter turn takes (x, y) to (-y, x), so (3, 5) becomes (-5, 3), and z stays 7. The
// comparisons are exact, so a cosine that came out as 6e-17 instead of 0 could fail them.
TEST(PlanTurn, TurnsByWholeRightAnglesExactlyAndByAnyOtherAsARotation) {
    const Point p{3, 5, 7};
    for (const auto& [angle, expected] : {
             Turn{0, {3, 5, 7}},
             Turn{HalfPi, {-5, 3, 7}},
             Turn{std::atan2(1.0, 0.0), {-5, 3, 7}},
             Turn{radians(90), {-5, 3, 7}},
             Turn{Pi, {-3, -5, 7}},
             Turn{-HalfPi, {5, -3, 7}},
             Turn{3 * HalfPi, {5, -3, 7}},
             Turn{-radians(450), {5, -3, 7}},
         }) {
        const Point turned = xform_pnt(p, PlanTurn(angle));
        EXPECT_EQ(turned.x, expected.x) << angle;
        EXPECT_EQ(turned.y, expected.y) << angle;
        EXPECT_EQ(turned.z, expected.z) << angle;
    }
    // HalfPi + 1e-9 is close to a right angle but must not be snapped to one: its x lies about
    // 3e-9 from -5, which the exact comparison with setrotate shows.
    for (const double angle : {0.3, HalfPi + 1e-9, -2.0}) {
        const Point turned = xform_pnt(p, PlanTurn(angle));
        const Point rotated = xform_pnt(p, setrotate(angle, Axis::Z));
        EXPECT_EQ(turned.x, rotated.x) << angle;
        EXPECT_EQ(turned.y, rotated.y) << angle;
    }
}

// From the centre the point lies at (0.5, 100.25); the clockwise quarter turn makes that (100.25,
// -0.5), and adding the centre gives (1100.25, 99.5).
TEST(PlanTurn, TurnsAboutAPointOnTheGridOntoTheGrid) {
    const Point turned = xform_pnt({1000.5, 200.25, 0}, PlanTurnAbout({1000, 100, 0}, -radians(90)));
    EXPECT_EQ(turned.x, 1100.25);
    EXPECT_EQ(turned.y, 99.5);
}

}  // namespace
}  // namespace zk
