/*
 * Checks the vector, distance and line helpers that work on bare points. Many of them look alike
 * and differ in whether z counts, whose elevation the result takes, and what comes of input
 * without a direction, so the cases give the points unequal elevations and include coincident
 * ones.
 */
#include "geometry/plan/lines.h"

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::Optional;

TEST(Vectors, UnitVectorsSurviveHugeInputAndRefuseTinyInput) {
    // Squaring 3e200 would overflow a double, so the length cannot be taken naively here.
    EXPECT_THAT(unitvec({3e200, 0, 4e200}), Optional(IsPoint({0.6, 0, 0.8})));
    EXPECT_FALSE(unitvec({1e-13, 0, 0}));
    EXPECT_THAT(vec_setlen({0, 3, 4}, 10), IsPoint({0, 6, 8}));
}

TEST(Distance, FromFiguresIsSquaredAndInPlan) {
    // The nearest point is the end (0, 1), so the answer is 9 + 9 = 18; the elevation of 9 adds
    // nothing. A segment without length is measured as a point.
    EXPECT_EQ(dis_from_seg({0, 0}, {0, 1, 9}, {3, 4}), 18);
    EXPECT_EQ(dis_from_seg({0, 0}, {0, 8}, {3, 4, 9}), 9);
    EXPECT_EQ(dis_from_seg({0, 0}, {0, 0}, {3, 4}), 25);
    EXPECT_EQ(dis_from_line({0, 0}, {0, 1}, {3, 4}), 9);

    const Arc quarter{{{1, 1}, 2}, {0, HalfPi}};
    EXPECT_NEAR(dis_from_arc(quarter, {4, 5}), 9, RoundingError);
    // From the centre this point lies outside the quarter's directions, so the distance goes to
    // the arc's end at (1, 3): 4 squared.
    EXPECT_NEAR(dis_from_arc(quarter, {-3, 3}), 16, RoundingError);
}

TEST(Distance, FeetDifferInWhoseElevationTheyKeep) {
    // project keeps the elevation of the point, 5; perp_foot takes that of the line's start, 1.
    EXPECT_THAT(project({0, 0, 1}, {2, 2, 3}, {6, 0, 5}), IsPoint({3, 3, 5}));
    EXPECT_THAT(perp_foot({6, 0, 5}, {0, 0, 1}, {2, 2, 3}), IsPoint({3, 3, 1}));
    EXPECT_THAT(project({1, 1, 1}, {1, 1, 3}, {6, 0, 5}), IsPoint({1, 1, 1}));
    // The third argument is the distance from the first point: the step (1, 2, 2) has length 3 and
    // is doubled to 6.
    EXPECT_THAT(proj_pnt({1, 0, 0}, {2, 2, 2}, 6), IsPoint({3, 4, 4}));
    EXPECT_THAT(proj_pnt({1, 0, 0}, {1, 0, 0}, 6), IsPoint({1, 0, 0}));
}

TEST(Lines, PlacesAlongASegment) {
    // Only the position along the segment counts, so (10, 3) is at the end. The tolerance widens
    // Inside: 10.05 with 0.1 is Inside, not AtEnd.
    const struct {
        Point p;
        double tolerance;
        Along place;
    } cases[] = {
        {{0, 0}, 0, Along::AtStart},      {{10, 3}, 0, Along::AtEnd},         {{4, 50}, 0, Along::Inside},
        {{-1, 0}, 0, Along::BeforeStart}, {{10.2, 0}, 0.1, Along::BeyondEnd}, {{10.05, 0}, 0.1, Along::Inside},
    };
    for (const auto& [p, tolerance, place] : cases) EXPECT_EQ(between({0, 0}, {10, 0}, p, tolerance), place) << p.x;
}

TEST(Lines, SidesOfALine) {
    EXPECT_EQ(same_side({0, 0}, {1, 1}, {0, 1}, {5, 9}), Sides::Same);
    EXPECT_EQ(same_side({0, 0}, {1, 1}, {0, 1}, {9, 5}), Sides::Opposite);
    EXPECT_EQ(same_side({0, 0}, {1, 1}, {0, 1}, {5, 5}), Sides::OnLine);
    EXPECT_TRUE(pnts_collinear({0, 0, 0}, {1, 1, 1}, {3, 3, 3}));
    EXPECT_FALSE(pnts_collinear({0, 0, 0}, {1, 1, 1}, {3, 3, 4}));
}

TEST(Lines, CrossingsOfLinesAndSegments) {
    EXPECT_THAT(intr_lines({0, 1, 7}, {1, 2}, {5, 0}, {4, 2}), Optional(IsPoint({3, 4})));
    // The lines still cross at (3, 4), but that is past the first segment's end.
    EXPECT_FALSE(interb({0, 1}, {1, 2}, {5, 0}, {2, 6}));
    EXPECT_FALSE(intr_lines_tol({0, 0}, {1, 1}, {0, 1}, {2, 3}, 0));
    EXPECT_THAT(interb({0, 0}, {1, 0}, {1, 0}, {1, 1}), Optional(IsPoint({1, 0})));
    // Elevation is interpolated along the first segment: 4 + 8 * 2 / 8 = 6. The next case has no
    // extent in x, so the fraction must come from y.
    EXPECT_THAT(intr_segs_z({0, 0, 4}, {8, 0, 12}, {2, -1}, {2, 1}), Optional(IsPoint({2, 0, 6})));
    EXPECT_THAT(intr_segs_z({0, 0, 4}, {0, 8, 12}, {-1, 6}, {1, 6}), Optional(IsPoint({0, 6, 10})));
    EXPECT_THAT(intr_angang({1, 1, 5}, {4, 0}, Pi / 4, HalfPi), Optional(IsPoint({4, 4})));
    EXPECT_FALSE(intr_angang({0, 0}, {0, 1}, 0, 0.005));
}

TEST(Lines, OnlyTouchingParallelSegmentsMerge) {
    EXPECT_THAT(seg_merge({0, 0}, {2, 0}, {1, 0}, {5, 0}, 0.001), Optional(IsSegment({0, 0}, {5, 0})));
    // The result keeps the first segment's direction, though the second runs the other way.
    EXPECT_THAT(seg_merge({0, 0}, {2, 0}, {5, 0}, {-1, 0}, 0.001), Optional(IsSegment({-1, 0}, {5, 0})));
    EXPECT_FALSE(seg_merge({0, 0}, {2, 0}, {2.1, 0}, {5, 0}, 0.001));
    EXPECT_FALSE(seg_merge({0, 0}, {2, 0}, {2, 0}, {5, 1}, 0.001));
}

}  // namespace
}  // namespace zk
