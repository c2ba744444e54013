/*
 * Checks the plane angle functions, and the conversions between Cartesian, spherical and
 * cylindrical coordinates, against values worked out by hand or by a plain formula. Angles are in
 * radians. Normalising is pinned down first, because the expected answers for sweeps are
 * themselves built on angnormalize. Results that must be exact are compared exactly, the others
 * within the tolerance of Near.
 */
#include "geometry/angles.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "geometry/space/coordinates.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

auto Near(double value) { return DoubleNear(value, RoundingError); }

TEST(Angles, DirectionsTakeDxFirstAndIgnoreTinyComponents) {
    EXPECT_EQ(arctan2(0, 1), HalfPi);
    // A dy of -1e-7 counts as zero. Taken as it is, it would turn the direction to just above -Pi
    // instead of Pi.
    EXPECT_EQ(arctan2(-1, -1e-7), Pi);
    EXPECT_EQ(arctan2(-1e-7, -0.0), 0);
    EXPECT_EQ(angle({3, 3}, {3, 1}), -HalfPi);
    EXPECT_THAT(arcsin(0.5), Near(Pi / 6));
    // An argument below -1 is treated as -1, so rounding in a caller cannot produce NaN.
    EXPECT_EQ(arccos(-1.5), Pi);
    // The middle point is the vertex: the arms run by (4, 0) and (-2, 2), which are 135 degrees
    // apart. An arm without length, as in the next check, gives 0.
    EXPECT_THAT(vertex_angle({5, 1}, {1, 1}, {-1, 3}), Near(radians(135)));
    EXPECT_EQ(vertex_angle({1, 1}, {1, 1}, {-1, 3}), 0);
}

TEST(Angles, NormalisingKeepsAFullTurnAndEndsOnAnyInput) {
    EXPECT_THAT(angnormalize(-Pi), Near(Pi));
    EXPECT_THAT(angnormalize(5 * Pi), Near(Pi));
    EXPECT_EQ(angnormalize(TwoPi), TwoPi);
    EXPECT_EQ(angnormalize(-TwoPi), 0);
    // A turn added to -1e-20 rounds to exactly TwoPi, and WrapAngle has to give 0 for it.
    EXPECT_EQ(WrapAngle(-1e-20), 0);
    // So large an angle has no meaningful remainder, so anything from 0 to TwoPi is accepted.
    EXPECT_THAT(angnormalize(-1e300), DoubleNear(Pi, Pi));
    EXPECT_EQ(angnormalize(INFINITY), 0);
    EXPECT_FALSE(betweenang(INFINITY, {0, 1}));
}

// Within a turn either side of the range, as far out as its ends, the angle comes out to the last bit as the remainder
// of a whole turn gives it, and a zero of either sign as zero.
TEST(Angles, NormalisingNearTheRangeIsTheRemainderToTheLastBit) {
    const double belowTurn = std::nextafter(TwoPi, 0.0);
    for (const double a : {1e-300, 1.0, Pi, belowTurn, -1e-300, -1e-20, -1.0, -Pi, -belowTurn, -0.0, 0.0}) {
        SCOPED_TRACE(a);
        const double rest = std::fmod(a, TwoPi);
        const double expected = rest == 0 ? 0 : rest < 0 ? rest + TwoPi : rest;
        // The bits are compared because == would take -0.0 for 0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(angnormalize(a)), std::bit_cast<std::uint64_t>(expected));
    }
}

TEST(Angles, SweepsRunForwardsAndEqualAnglesAreAFullCircle) {
    EXPECT_THAT(fixangs({1, 1}), FieldsAre(1, 1 + TwoPi));
    EXPECT_THAT(fixangs({-HalfPi, TwoPi}), FieldsAre(Near(3 * HalfPi), TwoPi));
    // A start of a full turn becomes 0, while an end of a full turn stays as it is, as the check
    // before shows.
    EXPECT_THAT(fixangs({TwoPi, -1}), FieldsAre(0, Near(TwoPi - 1)));
    EXPECT_THAT(chkangs({2, 2}), FieldsAre(0, TwoPi));
    // Unlike fixangs, chkangs changes only equal angles and leaves an end that lies before its
    // start.
    EXPECT_THAT(chkangs({3, 2}), FieldsAre(3, 2));

    EXPECT_TRUE(betweenang(4, {1, 1}));
    EXPECT_TRUE(betweenang(0, {3 * HalfPi, HalfPi}));
    EXPECT_TRUE(betweenang(HalfPi, {3 * HalfPi, HalfPi}));
    EXPECT_FALSE(betweenang(Pi, {3 * HalfPi, HalfPi}));
}

// One arc asked of many directions answers each as the arc alone would, whatever its ends.
TEST(Angles, OneSweepAnswersEachDirectionAsItsOwnTest) {
    const Sweep sweeps[] = {{1, 1},      {3 * HalfPi, HalfPi}, {-HalfPi, TwoPi}, {0, Pi},
                            {TwoPi, -1}, {5 * Pi, 1e-300},     {INFINITY, 1},    {0, NAN}};
    for (const Sweep sweep : sweeps) {
        const SweepDirections onArc(sweep);
        for (const double a :
             {0.0, -0.0, HalfPi, Pi, 3 * HalfPi, TwoPi, -1.0, 7.0, 1e-300, double{INFINITY}, double{NAN}}) {
            SCOPED_TRACE(testing::Message() << sweep.start << " to " << sweep.end << " at " << a);
            const bool finite = std::isfinite(a) && std::isfinite(sweep.start) && std::isfinite(sweep.end);
            const double start = angnormalize(sweep.start), end = angnormalize(sweep.end);
            // Directions before the start are lifted by a turn. For the sweep from 270 to 90
            // degrees the end becomes 450, so 0 counts as 360 and is held, while 180 counts as 540
            // and is not.
            const auto fromStart = [&](double d) { return d < start ? d + TwoPi : d; };
            const bool expected =
                finite && (std::abs(start - end) < 2 * Fuzz || fromStart(angnormalize(a)) <= fromStart(end));
            EXPECT_EQ(onArc.Holds(a), expected);
            EXPECT_EQ(betweenang(a, sweep), expected);
        }
    }
}

TEST(Angles, TextTurnsOverOneDegreePastTheVertical) {
    // The constant is a hair under one degree, so this is just short of the limit at 91 degrees.
    // The same limit holds half a turn on, at 271 degrees.
    EXPECT_FALSE(ang_upsidedown(HalfPi + 0.017453292));
    EXPECT_TRUE(ang_upsidedown(radians(91.1)));
    EXPECT_TRUE(ang_upsidedown(3 * HalfPi + 0.017453292));
    EXPECT_FALSE(ang_upsidedown(radians(-88.9)));
}

TEST(Coordinates, ConvertThereAndBackOnBothSidesOfThePlan) {
    EXPECT_THAT(cart_sphere({0, 3, -3}), FieldsAre(Near(std::sqrt(18)), Near(HalfPi), Near(-Pi / 4)));
    // A point straight below the origin gets a negative radius with the angle pointing up, and the
    // way back has to accept that.
    EXPECT_THAT(cart_sphere({0, 0, -5}), FieldsAre(-5, 0, HalfPi));
    for (const Point p : {Point{3, 4, 0}, {-1, 2, 7}, {2, -5, -1}, {0, 0, -5}}) {
        EXPECT_THAT(sphere_cart(cart_sphere(p)), IsPoint(p));
        EXPECT_THAT(cylind_cart(cart_cylind(p)), IsPoint(p));
    }
}

}  // namespace
}  // namespace zk
