/*
 * Checks the editing of corners: finding joints, trimming lines and arcs, and rounding corners
 * with fillets between lines, arcs and circles. The picks passed in are the places the user
 * pointed at, and they decide which part is kept or which of several solutions is chosen.
 * LineCorner's result feeds LineLineFilletGeometry, and LineCurveFilletGeometry's result feeds
 * LineCurveFilletTrim, so those tests assert the first step before they use it. The tolerance is
 * mostly one unit.
 */
#include "geometry/plan/corners.h"

#include <cmath>

#include "geometry/angles.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::Optional;

constexpr double Near = 1e-9;

TEST(Corners, PlacesAPointAgainstASegment) {
    // Nearness to an end is judged per axis: (9.5, -0.9) is about 1.03 from the end, yet counts as
    // there because both differences are below 1. The limit itself is excluded, so (1, 0) is
    // already Between. Distance off the line does not matter between the ends, as (5, 3) shows.
    const struct {
        Point p;
        OnSegment place;
    } cases[] = {
        {{0.5, 0.5}, OnSegment::AtStart}, {{9.5, -0.9}, OnSegment::AtEnd}, {{5, 3}, OnSegment::Between},
        {{12, 0}, OnSegment::Beyond},     {{-3, 1}, OnSegment::Before},    {{1, 0}, OnSegment::Between},
    };
    for (const auto& [p, place] : cases) EXPECT_EQ(ClassifyOnSegment({0, 0}, {10, 0}, p, 1), place) << p.x;
}

TEST(Corners, EndsWithinAUnitAreOneJoint) {
    const Segment line{{0, 0}, {10, 0}};
    // Differences of 0.99 in both x and y still make a joint, though the ends are 1.4 apart. The
    // answer is the first segment's end, not a midpoint. A gap of exactly 1 is too wide.
    EXPECT_THAT(CommonEndPoint(line, Segment{{10.99, 0.99}, {20, 20}}), Optional(IsPoint({10, 0})));
    EXPECT_FALSE(CommonEndPoint(line, Segment{{11, 0}, {20, 0}}));

    // The expected points lie a twentieth of the figure in from the end: 10 / 20 = 0.5 on the
    // line, HalfPi / 20 on the arc.
    EXPECT_THAT(PointNearJoint(line, {10.5, 0}), Optional(IsPoint({9.5, 0})));
    EXPECT_FALSE(PointNearJoint(line, {5, 0}));
    const Arc quarter{{{0, 0}, 10}, {0, HalfPi}};
    EXPECT_THAT(PointNearJoint(quarter, {10, 0}), Optional(IsPoint(sincos(10, HalfPi / 20))));
}

TEST(Corners, LineCornerKeepsTheEndOnEachPicksSide) {
    // The lines meet at (20, 0), beyond both segments, so each is lengthened to reach it. The
    // first keeps its start and the second its end. Each direction runs from the kept end to the
    // corner: 0 along x, and 3 * HalfPi straight down from (20, 20).
    const auto corner = LineCorner({{0, 0}, {10, 0}}, {{20, 5}, {20, 20}}, {3, 0}, {20, 15}, 1);
    ASSERT_TRUE(corner);
    EXPECT_THAT(corner->corner, IsPoint({20, 0}));
    EXPECT_TRUE(corner->keepsStart[0]);
    EXPECT_FALSE(corner->keepsStart[1]);
    EXPECT_THAT(corner->kept[1], IsPoint({20, 20}));
    EXPECT_NEAR(corner->direction[0], 0, Near);
    EXPECT_NEAR(corner->direction[1], 3 * HalfPi, Near);

    EXPECT_EQ(LineCorner({{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}, {}, {}, 1).error(), CornerFault::Parallel);
    EXPECT_EQ(LineCorner({{0, 0}, {0.1, 0}}, {{0, 5}, {0, 9}}, {}, {}, 1).error(), CornerFault::TooShort);
}

TEST(Corners, TrimsALineToAPointOrLengthensIt) {
    const Segment line{{0, 0, 1}, {10, 0, 2}};
    // A cut inside the line keeps the side that was picked. A point beyond an end lengthens that
    // end even though the pick is at 8. Whichever end moves keeps its own elevation, so a start
    // moved to x = 5 still has z = 1.
    const struct {
        Point pick, x;
        Segment trimmed;
    } cases[] = {
        {{8, 0}, {5, 0}, {{5, 0, 1}, {10, 0, 2}}},
        {{2, 0}, {5, 0}, {{0, 0, 1}, {5, 0, 2}}},
        {{8, 0}, {15, 0}, {{0, 0, 1}, {15, 0, 2}}},
        {{8, 0}, {10.5, 0}, line},  // at the end already
    };
    for (const auto& [pick, x, trimmed] : cases) {
        const Segment result = TrimLineToPoint(line, pick, x, 1);
        EXPECT_THAT(result.from, IsPoint(trimmed.from)) << x.x << " picked at " << pick.x;
        EXPECT_THAT(result.to, IsPoint(trimmed.to)) << x.x << " picked at " << pick.x;
    }
}

TEST(Corners, TrimsAnArcToTheDirectionOfAPoint) {
    const Arc quarter{{{0, 0}, 10}, {0, HalfPi}};
    const struct {
        double x, pick;
        Sweep sweep;
    } cases[] = {
        {Pi / 4, Pi / 3, {Pi / 4, HalfPi}},
        {Pi / 4, Pi / 8, {0, Pi / 4}},
        {Pi, HalfPi - 0.1, {0, Pi}},      // lengthened at the end nearer to the pick
        {Pi, 0.1, {Pi, HalfPi + TwoPi}},  // or at its start
    };
    for (const auto& [x, pick, sweep] : cases) {
        // The cut and the pick count by direction alone, which is why the pick may lie at radius 5
        // inside an arc of radius 10. Where the sweep passes zero its end is expected above its
        // start, as in Pi to HalfPi + TwoPi, three quarters of a turn.
        const TrimmedArc trimmed = TrimArcToPoint(quarter, sincos(10, x), sincos(5, pick));
        EXPECT_NEAR(trimmed.sweep.start, sweep.start, Near) << x << " picked at " << pick;
        EXPECT_NEAR(trimmed.sweep.end, sweep.end, Near) << x << " picked at " << pick;
        EXPECT_FALSE(trimmed.full);
    }
    // The cut falls on the arc's own end at 90 degrees, and the result must be flagged as full.
    EXPECT_TRUE(TrimArcToPoint(quarter, {0, 10}, {0, 5}).full);
}

TEST(Corners, ChoosesWhereALineCrossesAnArc) {
    const Arc upper{{{0, 0}, 10}, {0, Pi}};
    const Segment across{{-20, 5}, {20, 5}};
    const double x = std::sqrt(75);
    // TrimBy selects which pick serves as the reference, and the crossing nearer to it wins. The
    // pick that is not used is left at the origin.
    EXPECT_THAT(LineCircleTrimPoint(upper, across, {-9, 5}, TrimBy::ArcPick, {}, 1), Optional(IsPoint({-x, 5})));
    EXPECT_THAT(LineCircleTrimPoint(upper, across, {}, TrimBy::OtherPick, {9, 5}, 1), Optional(IsPoint({x, 5})));
    EXPECT_FALSE(LineCircleTrimPoint(upper, {{-20, 12}, {20, 12}}, {}, TrimBy::ArcPick, {}, 1));

    // Both crossings below the arc: the end nearer to the reference is lengthened to the first of them.
    const Segment below{{-20, -5}, {20, -5}};
    // The crossings lie at 210 and 330 degrees. Going back from the start at 0 meets 330 first,
    // which is (x, -5); going on from the end at 180 meets 210 first.
    EXPECT_THAT(LineCircleTrimPoint(upper, below, sincos(10, 0.1), TrimBy::ArcPick, {}, 1), Optional(IsPoint({x, -5})));
    EXPECT_THAT(LineCircleTrimPoint(upper, below, sincos(10, Pi - 0.1), TrimBy::ArcPick, {}, 1),
                Optional(IsPoint({-x, -5})));

    // The line touches at a single point, so there is a place to cut but no pair of angles.
    const auto tangent = LineCircleCut({{0, 0}, 10}, {{-20, 10}, {20, 10}}, {}, 1);
    ASSERT_TRUE(tangent);
    EXPECT_THAT(tangent->x, IsPoint({0, 10}));
    EXPECT_FALSE(tangent->angles);
}

TEST(Corners, CutsACircleIntoTheArcThatHoldsThePick) {
    // The two cuts may come in either order: 270 and 90 degrees with a pick at 180 give 90 to 270.
    // When the part with the pick runs through zero, the end gains a full turn, so a pick at 0.1
    // gives 270 to 450.
    const struct {
        double a, b, pick;
        Sweep sweep;
    } cases[] = {
        {0, HalfPi, Pi / 4, {0, HalfPi}},
        {0, HalfPi, Pi, {HalfPi, TwoPi}},
        {3 * HalfPi, HalfPi, Pi, {HalfPi, 3 * HalfPi}},
        {3 * HalfPi, HalfPi, 0.1, {3 * HalfPi, HalfPi + TwoPi}},
    };
    for (const auto& [a, b, pick, sweep] : cases) {
        const Sweep result = CircleToArcAt({}, sincos(1, pick), a, b);
        EXPECT_NEAR(result.start, sweep.start, Near) << pick;
        EXPECT_NEAR(result.end, sweep.end, Near) << pick;
    }
}

TEST(Corners, TwoArcsTrimmedToEachOther) {
    // Circles of 10 about (0, 0) and (10, 0) cross at 60 and 300 degrees on the first.
    const Arc second{{{10, 0}, 10}, {radians(90), radians(270)}};
    const struct {
        double start, end, pick, x;
        bool becomesCircle;
    } cases[] = {
        {30, 90, 65, 60, false},  {30, 90, 80, 300, false},  // nearer to its own end than to the crossing
        {30, 90, 35, 300, false}, {30, 330, 310, 300, false},
        {30, 330, 320, 60, true},  // the part to keep runs through the gap
    };
    for (const auto& [start, end, pick, x, becomesCircle] : cases) {
        const Arc first{{{0, 0}, 10}, {radians(start), radians(end)}};
        const auto trim = ArcArcTrimPoint(first, second, sincos(10, radians(pick)), 1);
        ASSERT_TRUE(trim);
        EXPECT_THAT(trim->x, IsPoint(sincos(10, radians(x)))) << end << " picked at " << pick;
        EXPECT_EQ(trim->firstBecomesCircle, becomesCircle) << end << " picked at " << pick;
    }
    // The centres are 20 apart and the radii add up to 15, a gap well over the tolerance.
    EXPECT_FALSE(ArcArcTrimPoint(second, {{{30, 0}, 5}, {0, Pi}}, {}, 1));
}

TEST(Corners, FilletOfTwoLines) {
    const Segment line1{{0, 0}, {100, 0}}, line2{{100, 10}, {100, 100}};
    const auto corner = LineCorner(line1, line2, {50, 0}, {100, 50}, 1);
    ASSERT_TRUE(corner);
    const auto fillet = LineLineFilletGeometry(line1, line2, *corner, 10);
    ASSERT_TRUE(fillet && fillet->arc);
    // The centre is 10 from both lines, so the arc runs from straight below it, (90, 0), to
    // straight right of it, (100, 10). The end is expected as TwoPi rather than 0, which keeps it
    // above the start.
    EXPECT_THAT(fillet->arc->circle.centre, IsPoint({90, 10}));
    EXPECT_NEAR(fillet->arc->sweep.start, 3 * HalfPi, Near);
    EXPECT_NEAR(fillet->arc->sweep.end, TwoPi, Near);
    EXPECT_THAT(fillet->tangent[0], IsPoint({90, 0}));
    EXPECT_THAT(fillet->tangent[1], IsPoint({100, 10}));

    // A radius of 0 is valid: it gives no arc, and the tangent point is the corner itself.
    const auto sharp = LineLineFilletGeometry(line1, line2, *corner, 0);
    ASSERT_TRUE(sharp);
    EXPECT_FALSE(sharp->arc);
    EXPECT_THAT(sharp->tangent[1], IsPoint({100, 0}));
}

TEST(Corners, FilletOfALineAndAnArcItDoesNotReach) {
    const Segment line{{0, 0}, {100, 0}};
    const auto fillet = LineArcFilletGeometry(line, {{50, 20}, 10}, {10, 0}, {50, 10}, 10);
    ASSERT_TRUE(fillet);
    // The fillet's centre is 10 above the line and 10 + 10 = 20 from the circle's centre, which is
    // 10 higher, so it lies sqrt(400 - 100) aside, on the side of the line's pick. The touching
    // point is halfway between the two centres.
    const double d = std::sqrt(300);
    EXPECT_THAT(fillet->arc.circle.centre, IsPoint({50 - d, 10}));
    EXPECT_THAT(fillet->onLine, IsPoint({50 - d, 0}));
    EXPECT_THAT(fillet->onCurve, IsPoint({50 - d / 2, 15}));

    // Farther than r + 2R from the centre.
    EXPECT_FALSE(LineArcFilletGeometry(line, {{50, 40}, 10}, {10, 0}, {50, 30}, 5));
}

TEST(Corners, FilletOfTwoCirclesFacesThePicks) {
    const Arc left{{{0, 0}, 10}, {0, Pi}}, right{{{30, 0}, 10}, {0, Pi}};
    const auto fillet = ArcArcFillet(left, right, {7, 7}, {23, 7}, 10, 1);
    ASSERT_TRUE(fillet);
    // The fillet's centre is 20 from both centres and halfway between them, so its height is
    // sqrt(400 - 225). Of the two mirrored solutions the upper one is expected, as the picks lie
    // above. Each circle is touched halfway to the fillet's centre, at (7.5, h / 2) on the left
    // one, and keeps the part that holds its pick.
    const double h = std::sqrt(175);
    EXPECT_THAT(fillet->arc.circle.centre, IsPoint({15, h}));
    EXPECT_NEAR(fillet->arc.circle.radius, 10, Near);
    EXPECT_NEAR(fillet->trimmed[0].start, std::atan2(h / 2, 7.5), 1e-6);
    EXPECT_NEAR(fillet->trimmed[0].end, Pi, Near);
    EXPECT_NEAR(fillet->trimmed[1].end, Pi - std::atan2(h / 2, 7.5), 1e-6);

    // Radii of 5 with centres 8 apart leave a lens 2 wide between the picks.
    const Arc a{{{0, 0}, 5}, {0, TwoPi}}, b{{{8, 0}, 5}, {0, TwoPi}};
    EXPECT_EQ(ArcArcFillet(a, b, {4, 1}, {4, -1}, 1, 1).error(), ArcFilletFault::TooWide);
    EXPECT_NE(ArcArcFillet(a, b, {4, 1}, {4, -1}, 0.9, 1).error(), ArcFilletFault::TooWide);
}

TEST(Corners, FilletOfALineAndACurveItCuts) {
    // A line through the centre, picked between the crossings: the fillet lies inside the circle.
    LineCurveFilletInput input{{{-20, 0}, {20, 0}}, {{0, 0}, 10}, {3, 0}, {0, 10}, 2};
    const auto inside = LineCurveFilletGeometry(input);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->place, FilletPlace::Inside);
    // Inside, the centre is 10 - 2 = 8 from the circle's centre and 2 above the line, so x =
    // sqrt(64 - 4). The positive root is on the side of the pick at x = 3.
    EXPECT_THAT(inside->circle.centre, IsPoint({std::sqrt(60), 2}));
    EXPECT_THAT(inside->onLine, IsPoint({std::sqrt(60), 0}));
    // The trim needs the same input that the geometry came from. The line's second end moves, and
    // the curve is cut at the direction of the touching point, which is also the direction of the
    // fillet's centre.
    const LineCurveTrim trim = LineCurveFilletTrim(input, *inside, 0);
    EXPECT_THAT(trim.lineEnd, Optional(1));
    EXPECT_NEAR(trim.curveAngle, std::atan2(2, std::sqrt(60)), Near);
    EXPECT_TRUE(trim.curveStart);

    // A circle between a line and a circle that it does not reach takes half the gap as its radius.
    LineCurveFilletInput apart{{{-20, 0}, {20, 0}}, {{0, 30}, 10}, {3, 0}, {0, 20}, 5};
    EXPECT_FALSE(LineCurveFilletGeometry(apart));
    // The gap from the line to the circle is 30 - 10 = 20. A radius of 5 cannot span it, but
    // circle mode sets the given radius aside and computes 20 / 2 = 10.
    apart.circleMode = true;
    const auto circle = LineCurveFilletGeometry(apart);
    ASSERT_TRUE(circle);
    EXPECT_THAT(circle->computedRadius, Optional(10.0));
    EXPECT_THAT(circle->circle.centre, IsPoint({0, 10}));
}

TEST(Corners, IntersectsALineWithACircleTowardItsEnds) {
    const LineCircleMeeting two = IntersectLineCircle({0, 0}, 5, {-10, 3}, {10, 3}, 1);
    EXPECT_EQ(two.count, 2);
    EXPECT_THAT(two.nearEnd, IsPoint({4, 3}));
    EXPECT_THAT(two.nearStart, IsPoint({-4, 3}));
    // The line misses the radius by 0.5, within the tolerance of 1, and counts as touching. A
    // circle with a radius of 0.5, below the tolerance, gives nothing even when the line goes
    // through its centre.
    EXPECT_EQ(IntersectLineCircle({0, 0}, 5, {-10, 5.5}, {10, 5.5}, 1).count, 1);
    EXPECT_EQ(IntersectLineCircle({0, 0}, 5, {-10, 7}, {10, 7}, 1).count, 0);
    EXPECT_EQ(IntersectLineCircle({0, 0}, 0.5, {-10, 0}, {10, 0}, 1).count, 0);
}

}  // namespace
}  // namespace zk
