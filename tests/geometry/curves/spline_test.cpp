/*
 * Checks how a spline description becomes a chain of straight segments. A description holds either
 * control points, with optional knots and weights, or fit points that the curve must pass through.
 * Apart from degree one, each span of the curve is cut into ten segments, so the expected counts
 * are ten times the number of spans and the segment at index 4 ends in the middle of the first
 * span. A description that cannot be evaluated gives an empty result.
 */
#include "geometry/curves/spline.h"

#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::vector<Point> Arch{{0, 0}, {0, 8}, {8, 8}, {8, 0}};

TEST(Spline, FourControlPointsWithoutKnotsAreABezierCurve) {
    const auto segments = SplineToSegments({.controlPoints = Arch});
    ASSERT_THAT(segments, SizeIs(10));
    EXPECT_EQ(segments[0].from, Arch.front());
    // The middle of the Bezier curve weighs the points by 1, 3, 3 and 1 eighths: x is (3 * 8 + 8)
    // / 8 = 4 and y is (3 * 8 + 3 * 8) / 8 = 6.
    EXPECT_THAT(segments[4].to, IsPoint({4, 6}));
    EXPECT_EQ(segments[9].to, Arch.back());
    // Four points allow degree 3 at most, so 7 is lowered to that. Weights, as in the next check,
    // have no effect unless the spline is marked rational.
    EXPECT_EQ(SplineToSegments({.controlPoints = Arch, .degree = 7}), segments);
    EXPECT_EQ(SplineToSegments({.controlPoints = Arch, .weights = {1, 5, 5, 1}}), segments);
}

TEST(Spline, DegreeOneIsTheControlPolygon) {
    // The single knot would not do for a curve, but degree one needs none.
    EXPECT_THAT(SplineToSegments({.controlPoints = Arch, .knots = {7}, .degree = 1}),
                ElementsAre(IsSegment({0, 0}, {0, 8}), IsSegment({0, 8}, {8, 8}), IsSegment({8, 8}, {8, 0})));
}

TEST(Spline, ARationalSemicircleStaysOnItsCircle) {
    const double corner = std::sqrt(0.5);
    // There are five points and four weights; the last point counts with weight 1.
    const auto segments = SplineToSegments({.controlPoints = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}},
                                            .knots = {0, 0, 0, 1, 1, 2, 2, 2},
                                            .weights = {1, corner, 1, corner},
                                            .degree = 2,
                                            .rational = true});
    ASSERT_THAT(segments, SizeIs(20));
    for (const Segment& segment : segments) EXPECT_NEAR(vec_len(segment.to), 1, RoundingError);
    EXPECT_THAT(segments.back().to, IsPoint({-1, 0}));
}

TEST(Spline, UnclampedKnotsGiveOnlyTheSpansThatAreDefined) {
    // Four points of degree 2 take 4 + 2 + 1 = 7 knots, and the curve is defined only from knot 2
    // to knot 4. It starts halfway between the first two control points, at (0, 4).
    const auto segments = SplineToSegments({.controlPoints = Arch, .knots = {0, 1, 2, 3, 4, 5, 6}, .degree = 2});
    ASSERT_THAT(segments, SizeIs(20));
    EXPECT_THAT(segments.front().from, IsPoint({0, 4}));
    EXPECT_THAT(segments.back().to, IsPoint({8, 4}));
}

TEST(Spline, PassesThroughEachDistinctFitPoint) {
    const std::vector<Point> points{{0, 0}, {1, 3, 1}, {9, 4}, {10, -2, 5}, {30, 0}};
    TSplineDesc spline{.fitPoints = points, .degree = 2};
    // The third point is doubled. The repeat must add no span, so five distinct points still give
    // four spans.
    spline.fitPoints.insert(spline.fitPoints.begin() + 2, points[2]);
    const auto segments = SplineToSegments(spline);
    ASSERT_THAT(segments, SizeIs(40));
    for (int i = 1; i < 5; ++i) EXPECT_THAT(segments[10 * i - 1].to, IsPoint(points[i]));
}

TEST(Spline, TwoFitPointsGiveALineAndThreeAParabola) {
    EXPECT_THAT(SplineToSegments({.fitPoints = {{0, 0}, {10, 20}}}).at(3), IsSegment({3, 6}, {4, 8}));

    // The parameters are 0, 1 and 3, so x = t (3 - t) / 2 + t (t - 1) / 6 and y = 2 t (t - 1) / 3.
    const auto parabola = SplineToSegments({.fitPoints = {{0, 0}, {1, 0}, {1, 4}}});
    // The parameter steps 1 and 2 are the square roots of the distances 1 and 4. This segment ends
    // at t = 0.5 and the one at index 14 at t = 2.
    EXPECT_THAT(parabola.at(4).to, IsPoint({7.0 / 12, -1.0 / 6}));
    EXPECT_THAT(parabola.at(14).to, IsPoint({4.0 / 3, 4.0 / 3}));
}

TEST(Spline, ADescriptionThatIsNoCurveGivesNothing) {
    const TSplineDesc cases[] = {
        {},
        {.controlPoints = {{1, 1}}},
        {.controlPoints = Arch, .degree = 0},
        {.controlPoints = std::vector<Point>(200), .degree = 100},
        {.controlPoints = Arch, .knots = {0, 0, 0, 0, 1, 1}},
        {.controlPoints = Arch, .knots = {0, 0, 2, 0, 1, 1, 1, 1}},
        {.controlPoints = Arch, .knots = {0, 0, 0, 0, NAN, 1, 1, 1}},
        {.controlPoints = Arch, .weights = {0}, .rational = true},
        {.fitPoints = {{1, 1}, {1, 1}}},
        {.fitPoints = {{1, 1}, {NAN, 1}, {2, 2}}},
    };
    // The difference of the pointers prints the index of the failing case.
    for (const TSplineDesc& spline : cases) EXPECT_THAT(SplineToSegments(spline), IsEmpty()) << &spline - cases;
}

}  // namespace
}  // namespace zk
