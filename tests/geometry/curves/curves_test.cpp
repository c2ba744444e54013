#include "geometry/curves/curves.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "geometry/angles.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using Points = std::vector<Point>;
using testing::ElementsAre;
using testing::SizeIs;

TEST(Curves, CutASweepWithoutSliversAndSurviveAnyCount) {
    EXPECT_THAT(ChordDirections({0, 2}, 4), ElementsAre(0, HalfPi, 2));
    EXPECT_THAT(ChordDirections({0, TwoPi}, 49), SizeIs(50));
    EXPECT_THAT(ChordDirections({0, 1}, -5), SizeIs(2));
    EXPECT_LT(ChordDirections({0, 1e300}, std::numeric_limits<int>::max()).size(), 20'000u);
}

using PointBits = std::array<std::uint64_t, 3>;
PointBits Bits(Point p) { return std::bit_cast<PointBits>(p); }

// Arcs of one sweep and step in a row take the ends that the first was cut into, those of one sweep the units of its
// two ends, and each must land exactly where its own directions would put it.
TEST(Curves, ChordEndsLieExactlyWhereTheirDirectionsPutThem) {
    struct Arc {
        Point centre;
        double radius;
        Sweep sweep;
        double step;
    };
    const Arc arcs[] = {
        {{0, 0}, 100, {0, TwoPi}, 0.07},
        {{1234.567, -89.01, 3}, 100, {0, TwoPi}, 0.07},  // the same cut, elsewhere
        {{-5e6, 7e5}, 0.3, {0, TwoPi}, 0.07},            // and at another size
        {{10, 20}, 100, {0.5, 2}, 0.07},                 // another sweep
        {{10, 20}, 100, {0.5, 2}, 0.3},                  // another step of the same sweep, whose ends it keeps
        {{10, 20}, 100, {0.5, 2.5}, 0.3},                // another end
        {{10, 20}, 100, {0.5, 2.5}, 5},                  // no chord between the ends
        {{-3, 4}, 100, {0, TwoPi}, 0.07},                // the first cut again
        {{7, -0.0}, 100, {0, 2}, 0.3},                   // an angle of 0
        {{7, -0.0}, 100, {-0.0, 2}, 0.3},                // and one of -0, whose sine keeps its sign
        {{7, -0.0}, 100, {-0.0, 2}, 0.4},
    };
    ChordEnds ends;
    for (const Arc& arc : arcs) {
        Points expected;
        ForEachStepDirection(arc.sweep, arc.step, [&](double direction) {
            expected.push_back(pnt_polar(arc.centre, direction, arc.radius));
        });
        Points drawn;
        for (const Point unit : ends.UnitsOf(arc.sweep, arc.step))
            drawn.push_back(ChordEnds::End(arc.centre, arc.radius, unit));
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(Bits(drawn[i]), Bits(expected[i])) << "arc of radius " << arc.radius << ", end " << i;
        }
    }
}

TEST(Curves, FollowTheirControlPoints) {
    const Points controls{{0, 0}, {0, 8}, {8, 8}, {8, 0}};
    EXPECT_THAT(BezierPoints(controls, 4), ElementsAre(IsPoint({0, 0}), IsPoint({1.25, 4.5}), IsPoint({4, 6}),
                                                       IsPoint({6.75, 4.5}), IsPoint({8, 0})));
    EXPECT_THAT(BSplinePoints(controls, 3, 4),
                ElementsAre(IsPoint({0, 0}), IsPoint({1, 6}), IsPoint({4, 8}), IsPoint({7, 6}), IsPoint({8, 0})));
    EXPECT_EQ(BSplinePoints(controls, 99, 4), BezierPoints(controls, 4));
}

TEST(Curves, LeadAContourThroughItsPoints) {
    const Points square{{0, 0}, {27, 0}, {27, 27}, {0, 27}};
    const Points closed = ContourPoints(square, {.closed = true, .chordsPerSpan = 2});
    ASSERT_THAT(closed, SizeIs(9));
    EXPECT_EQ(closed[2], square[1]);
    EXPECT_EQ(closed[8], square[0]);
    EXPECT_NEAR(closed[1].x, 13.5, 1e-9);
    EXPECT_LT(closed[1].y, -1);
    EXPECT_THAT(closed[7], IsPoint({closed[1].y, 13.5}));

    const ContourShape led{.tangents = EndTangents{{0, 8}, {0, -8}}, .tension = 2, .chordsPerSpan = 2};
    EXPECT_THAT(ContourPoints(Points{{0, 0}, {10, 0}}, led)[1], IsPoint({5, 4}));
}

}  // namespace
}  // namespace zk
