/*
 * Compares crossings of lines, circles, arcs and ellipses, and the circle through three points,
 * with results worked by hand. ElementsAre compares in sequence, so the order of two crossings is
 * checked as well. The last argument of the intersection calls is the tolerance, which is Pixel
 * except where a test varies it.
 */
#include "geometry/plan/circles.h"

#include "geometry/angles.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double Pixel = 0.0001;
constexpr Circle Unit{{0, 0}, 1};
const double Root = std::sqrt(0.75);

TEST(Circles, LineCrossingsComeFarthestFirstAndRespectTheSegment) {
    // The line runs towards +x, so the crossing at +Root lies farther along it and comes first.
    // The expected elevation is the circle's 0, not the line's 3 to 7.
    EXPECT_THAT(intr_lincrc(Unit, {{-9, 0.5, 3}, {-8, 0.5, 7}}, Reach::Endless, Pixel),
                ElementsAre(IsPoint({Root, 0.5}), IsPoint({-Root, 0.5})));
    EXPECT_THAT(intr_lincrc(Unit, {{10, 0}, {-1, 0}}, Reach::Segment, Pixel),
                ElementsAre(IsPoint({-1, 0}), IsPoint({1, 0})));
    EXPECT_THAT(intr_lincrc(Unit, {{-10, 0}, {0, 0}}, Reach::Segment, Pixel), ElementsAre(IsPoint({-1, 0})));
    EXPECT_THAT(intr_lincrc(Unit, {{0, 0}, {Pixel / 2, 0}}, Reach::Endless, Pixel), IsEmpty());
}

TEST(Circles, ALineWithinAPixelTouchesButAPixelCountsAsOneUnitAtMost) {
    const Circle circle{{0, 0, 4}, 10};
    const auto meet = [&](double y, double pixel) {
        return intr_lincrc(circle, {{-5, y}, {5, y}}, Reach::Endless, pixel);
    };
    // Both 10.05 and 9.95 miss the radius by 0.05, within 0.1, so each gives one point, the foot
    // of the perpendicular. At 11.5 the miss of 1.5 is within the pixel of 3 but above the cap of
    // 1.
    EXPECT_THAT(meet(10.05, 0.1), ElementsAre(IsPoint({0, 10.05, 4})));
    EXPECT_THAT(meet(9.95, 0.1), ElementsAre(IsPoint({0, 9.95, 4})));
    EXPECT_THAT(meet(10.05, 0.01), IsEmpty());
    EXPECT_THAT(meet(11.5, 3), IsEmpty());
}

TEST(Circles, TwoCirclesCrossTouchOrMiss) {
    EXPECT_THAT(intr_crccrc(Unit, {{1, 0}, 1}, Pixel), ElementsAre(IsPoint({0.5, Root}), IsPoint({0.5, -Root})));
    // Seen from the first centre towards the second, the left crossing comes first. It lies 9 / 5
    // = 1.8 along and 12 / 5 = 2.4 aside.
    EXPECT_THAT(intr_crccrc({{0, 0}, 3}, {{0, 5}, 4}, Pixel), ElementsAre(IsPoint({-2.4, 1.8}), IsPoint({2.4, 1.8})));
    EXPECT_THAT(intr_crccrc(Unit, {{3, 0}, 2}, Pixel), ElementsAre(IsPoint({1, 0})));
    EXPECT_THAT(intr_crccrc({{0, 0}, 2}, {{1, 0}, 1}, Pixel), ElementsAre(IsPoint({2, 0})));
    EXPECT_THAT(intr_crccrc({{1, 0}, 1}, {{0, 0}, 2}, Pixel), ElementsAre(IsPoint({2, 0})));
    for (const Circle& other : {Unit, Circle{{3, 0}, 1}, Circle{{0.1, 0}, 0.5}, Circle{{1, 0}, 0}}) {
        EXPECT_THAT(intr_crccrc(Unit, other, Pixel), IsEmpty());
    }
}

TEST(Circles, ArcsKeepCrossingsJustBeyondTheirEnds) {
    const auto meet = [](double direction) {
        return intr_linarc({Unit, {0, HalfPi}}, {{0, 0}, sincos(1, direction)}, Reach::Endless, Pixel).size();
    };
    EXPECT_EQ(meet(HalfPi + 0.0005), 1u);
    EXPECT_EQ(meet(-0.0005), 1u);
    EXPECT_EQ(meet(HalfPi + 0.002), 0u);

    const Arc lowerHalf{{{1, 0}, 1}, {Pi, 0}};
    // Equal start and end angles stand for the full circle; otherwise the crossing at -60 degrees
    // would be lost.
    EXPECT_THAT(intr_arcarc({Unit, {2, 2}}, lowerHalf, Pixel), ElementsAre(IsPoint({0.5, -Root})));
    EXPECT_THAT(intr_arcarc({Unit, {0, Pi}}, lowerHalf, Pixel), IsEmpty());
}

TEST(Circles, ALineMeetsATurnedEllipse) {
    EllipticArc upright{{10, 20}, 5, 2, {0, 0}, HalfPi};
    const Segment line{{0, 23}, {30, 23}};
    // The long axis is upright, so 3 above the centre the half width is 2 * sqrt(1 - 9 / 25) =
    // 1.6.
    EXPECT_THAT(intr_linell(upright, line, Reach::Segment, Pixel),
                ElementsAre(IsPoint({11.6, 23}), IsPoint({8.4, 23})));
    // The sweep is counted from the turned axis, which points up, so 0 to Pi covers the left half.
    upright.sweep = {0, Pi};
    EXPECT_THAT(intr_linell(upright, line, Reach::Segment, Pixel), ElementsAre(IsPoint({8.4, 23})));
    upright.semiAxisY = 0;
    EXPECT_THAT(intr_linell(upright, line, Reach::Segment, Pixel), IsEmpty());
}

TEST(Circles, ThroughThreePoints) {
    EXPECT_THAT(circ3pt({13, 24, 7}, {5, 20}, {14, 17}),
                testing::Optional(testing::FieldsAre(IsPoint({10, 20}), testing::DoubleEq(5))));
    EXPECT_FALSE(circ3pt({0, 0}, {1, 1, 5}, {3, 3}));
}

}  // namespace
}  // namespace zk
