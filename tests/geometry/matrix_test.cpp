/*
 * Checks the building of transformation matrices, their inversion, the reading of scales and
 * angles out of them, and the repair of damaged ones. Points are multiplied from the left as rows,
 * so in a product the left factor acts first and the move sits in the last row. The analysis and
 * repair tests build their input from the same setters that the first test checks, so a failure
 * there can make later ones fail too.
 */
#include "geometry/matrix.h"

#include "geometry/angles.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/matrix_repair.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::Optional;
using enum MatrixCorrection;

TEST(Transforms, MovePointsAsTheirNamesSay) {
    // Each matrix is applied to (1, 2, 3). Moving first gives (2, 2, 3), which the quarter turn
    // takes to (-2, 2, 3). The mirror lies on the perpendicular bisector of its two points, here x
    // + y = 4: it takes (1, 2) to (2, 3), the move by 10 follows, and the height of 9 plays no
    // part. A third argument of 1 leaves the mirror out.
    const struct {
        const char* what;
        Matrix m;
        Point image;
    } cases[] = {
        {"about x", setrotate(HalfPi, Axis::X), {1, -3, 2}},
        {"about y", setrotate(HalfPi, Axis::Y), {3, 2, -1}},
        {"about z", setrotate(HalfPi, Axis::Z), {-2, 1, 3}},
        {"about no axis", setrotate(1, Axis{3}), {0, 0, 0}},
        {"about a point", setrot_about({1, 1, 0}, Axis::Z, HalfPi), {0, 1, 3}},
        {"move, then turn", catrotate(settran({1, 0, 0}), HalfPi, Axis::Z), {-2, 2, 3}},
        {"scale about a point", setscale_about({2, 1, 1}, {2, 3, 4}), {0, 4, 9}},
        {"oblique", setobliq(HalfPi, 0.5), {1, 3.5, 3}},
        {"back about x, then z", catrotate_neg3({}, {HalfPi, 0, HalfPi}), {3, -1, -2}},
        {"onto z", setrot_dirz({1, 2, 3}), {0, 0, std::sqrt(14)}},
        {"mirrored", mat_mirrorbisect({2, 0, 9}, {4, 2}, 0, settran({10, 0})), {12, 3, 3}},
        {"not mirrored", mat_mirrorbisect({2, 0}, {4, 2}, 1, settran({10, 0})), {11, 2, 3}},
    };
    for (const auto& [what, m, image] : cases) EXPECT_THAT(xform_pnt({1, 2, 3}, m), IsPoint(image)) << what;
}

TEST(Transforms, PerspectiveGoesIntoTheWeight) {
    // The weight is 1 - z / 10, so a z of -30 gives 4. A distance of 0 must still give a finite
    // weight.
    EXPECT_THAT(xform_hom({{1, 2, -30}}, setpers(10)), testing::FieldsAre(IsPoint({1, 2, -30}), 4));
    EXPECT_EQ(xform_hom({{1, 2, 3}}, setpers(0)).weight, 4);
}

TEST(Matrix, InvertsWithPivotingAndRefusesASingularMatrix) {
    // The first cell is 0, so the inversion cannot start without exchanging rows.
    const Matrix m{{{0, 2, 0, 1}, {3, 0, 1, 0}, {0, 1, 4, 0}, {5, 6, 7, 1}}};
    const auto inverse = matinverse(m);
    ASSERT_TRUE(inverse);
    EXPECT_THAT(m * inverse->matrix, IsMatrix({}));
    EXPECT_NEAR(inverse->determinant, 32, RoundingError);
    EXPECT_NEAR(mat_det4(m), -32, RoundingError);
    EXPECT_FALSE(matinvert(setscale({1, 0, 1})));
}

TEST(MatrixAnalysis, FindsScalesTurnsAndMirrors) {
    const Matrix placed = setscale({2, -4, 3}) * setrotate(0.5, Axis::Z) * settran({7, 8, 9});
    EXPECT_THAT(mat_scales(placed), IsPoint({2, -4, 3}));
    EXPECT_NEAR(mat_rotangle(placed), 0.5, RoundingError);
    // The factor is the root of the mean square of the scales: (4 + 16) / 2 = 10 in the plan and
    // (4 + 16 + 9) / 3 in space.
    EXPECT_NEAR(mat_scalefactor(placed, Measured::InPlan), std::sqrt(10), RoundingError);
    EXPECT_NEAR(mat_scalefactor(placed, Measured::InSpace), std::sqrt(29.0 / 3), RoundingError);
    // One negative scale out of three makes a mirror; two would make a half turn.
    EXPECT_TRUE(mat_mirrors(placed) && mat_flipsxy(placed));
    EXPECT_FALSE(mat_tilted(placed) || mat_istrans(placed));

    const Matrix tilted = setrotate(-0.3, Axis::X) * setrotate(0.5, Axis::Z);
    EXPECT_THAT(mat_angles(tilted), IsPoint({0.3, 0, 0.5}));
    EXPECT_TRUE(mat_tilted(tilted));
    EXPECT_FALSE(mat_mirrors(tilted) || mat_flipsxy(tilted));
    EXPECT_TRUE(mat_istrans(settran({7, 8, 9})));
}

TEST(MatrixRepair, ReplacesDamagedCellsAndCollapsedAxesUnlessSwitchedOff) {
    // A damaged cell on the diagonal becomes 1 and one off it becomes 0. That covers NaN, the huge
    // 1e200 and 1e-310, which is too small for a normal double.
    const Matrix damaged{{{NAN, 1e200, 0, 0}, {0, 2, 0, 0}, {0, 0, 1e-310, 0}, {0, 0, 0, 1}}};
    EXPECT_THAT(mat_fixbad(damaged, On), Optional(setscale({1, 2, 1})));
    EXPECT_FALSE(mat_fixbad(damaged, Off));
    // An empty result also means that there was nothing to repair.
    EXPECT_FALSE(mat_fixbad(setrotate(1, Axis::X), On));

    const Matrix flat = setscale({2, 2, 0}) * settran({1, 2, 3});
    // The collapsed axis gets a scale of 1, and the result no longer holds the move.
    EXPECT_EQ(mat_fixdiag(flat, On), setscale({2, 2, 1}));
    EXPECT_EQ(mat_fixdiag(flat, Off), flat);

    const Matrix dusty = setscale({2, 1e-30, 2}) * settran({1e-30, 0, 0});
    EXPECT_EQ(mat_clean(dusty, On), setscale({2, 1, 2}));
    EXPECT_EQ(mat_clean(dusty, Off), dusty);
}

TEST(MatrixRepair, LeavesQuarterTurnsIntact) {
    const Matrix turned = setrotate(HalfPi, Axis::Z) * setrotate(HalfPi, Axis::Y);  // its first cell is 4e-33
    // The tiny cells on the diagonal are rounding from the cosine of a quarter turn. Their axes
    // have a full-sized cell elsewhere in the row, so they have not collapsed and must not be
    // given a 1.
    EXPECT_THAT(mat_clean(turned, On), IsMatrix(turned));
    EXPECT_THAT(mat_fixdiag(mat_clean(turned, On), On), IsMatrix(turned));
}

}  // namespace
}  // namespace zk
