// The arithmetic of linear dimensions, with values worked out by hand.
#include "dims/linear/linear_geometry.h"

#include <gmock/gmock.h>

#include "geometry/angles.h"

namespace zk::test {
namespace {

TEST(NormalizeTextAngle, TurnsOnlyWhatWouldReadUpsideDown) {
    struct Case {
        double given, expected;
    } const cases[] = {
        {HalfPi, HalfPi},                             // kept: reads from the right
        {HalfPi + 0.01, HalfPi + 0.01 + Pi},          // turned by half a turn
        {3 * HalfPi + 0.01, 3 * HalfPi + 0.01 - Pi},  // within the degree of slack
        {3 * HalfPi + 0.02, 3 * HalfPi + 0.02},       // past it
        {-HalfPi / 2, TwoPi - HalfPi / 2},
        {Pi, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(NormalizeTextAngle(c.given), c.expected, 1e-9) << c.given;
}

TEST(MeasuredLength, IsTheDistanceAlongTheLine) {
    EXPECT_NEAR(MeasuredLength({0, 0}, {30, 40}, 0), 30, 1e-9);
    EXPECT_NEAR(MeasuredLength({0, 0}, {30, 40}, HalfPi), 40, 1e-9);
    EXPECT_NEAR(MeasuredLength({0, 0}, {30, 40}, angle({30, 40}, {0, 0})), 50, 1e-9);
    EXPECT_NEAR(MeasuredLength({10, 0}, {10, 90}, 0), 0, 1e-9);
}

TEST(FixDimLineDistance, GoesPastTheOuterPointOnTheSideGiven) {
    using enum DimensionDirection;
    struct Case {
        DimensionDirection direction;
        Point onLine, expected;
    } const cases[] = {
        {Horizontal, {50, 500}, {50, 300}},    // above: from the higher point
        {Horizontal, {50, -500}, {50, -100}},  // below: from the lower
        {Vertical, {900, 0}, {200, 0}},       {Vertical, {-900, 0}, {-100, 0}},
        {Aligned, {0, 900}, {0, 100}},  // across the line from (0, 0) to (100, 0)
    };
    const Point first{0, 0};
    const Point second{100, 200};
    for (const Case& c : cases) {
        const FixedLine fixed{.direction = c.direction, .distance = 100};
        const Point second2 = c.direction == Aligned ? Point{100, 0} : second;
        const Point p = FixDimLineDistance(first, second2, c.onLine, fixed);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9) << static_cast<int>(c.direction);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9) << static_cast<int>(c.direction);
    }
}

TEST(LinearTextFits, NeedsTheTextAndOneTerminatorBetweenTheExtensionLines) {
    LinearTextRoom room{.middle = {0, 0}, .room = 1000, .textWidth = 600, .textHeight = 100, .terminators = 300};
    EXPECT_TRUE(LinearTextFits(room));
    room.terminators = 400;  // 600 + 400 is not less than 1000
    EXPECT_FALSE(LinearTextFits(room));
    // A text across a vertical line takes three times its height of it.
    room = {.middle = {0, 0}, .lineAngle = HalfPi, .room = 1000, .textWidth = 900, .textHeight = 100};
    EXPECT_TRUE(LinearTextFits(room));
    room.room = 300;
    EXPECT_FALSE(LinearTextFits(room));
}

TEST(AutoDimPoints, DropNeighboursAndPairByRun) {
    std::vector<AutoDimPoint> points{{{0, 0}}, {{100, 0}}, {{100.0005, 0}}, {{250, 0}}};
    DropCloseAutoPoints(points, 1, 0);
    ASSERT_EQ(points.size(), 3U);

    std::size_t next = 1;
    std::vector<double> chain;
    while (const auto pair = NextAutoDimPoints(points, next, true)) chain.push_back(pair->second.x - pair->first.x);
    EXPECT_THAT(chain, testing::ElementsAre(100, 150));

    next = 1;
    std::vector<double> baseline;
    while (const auto pair = NextAutoDimPoints(points, next, false)) baseline.push_back(pair->second.x - pair->first.x);
    EXPECT_THAT(baseline, testing::ElementsAre(100, 250));
}

}  // namespace
}  // namespace zk::test
