/*
 * Checks the conversion between world coordinates and the system that an extrusion direction
 * defines, in both directions. Matrices are taken apart into normal, insertion, rotation and
 * scales, and multiplied together again to see that nothing is lost. Points are row vectors, so a
 * product applies its leftmost matrix first.
 */
#include "geometry/space/ocs.h"

#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

TEST(Ocs, ExtrusionsAreClassifiedAndPlanOnesAreExact) {
    EXPECT_EQ(ClassifyExtrusion({}), ExtrusionClass::Plan);
    EXPECT_EQ(ClassifyExtrusion({1e-7, 0, 1}), ExtrusionClass::General);
    // A tilt of 1e-7 classifies as General, yet the matrix must equal the identity exactly, with
    // no rounding residue.
    EXPECT_EQ(OcsToWcsMatrix({-1e-7, 0, 1}), Matrix{});
    EXPECT_EQ(OcsToWcsMatrix({1e-7, 0, -1}), setscale({-1, 1, -1}));
}

TEST(Ocs, TheXAxisSwitchesAtOneSixtyFourthFromTheVertical) {
    // 1/64 is 0.015625, so 0.015 and 0.016 fall on either side. The x axis comes from Y cross
    // normal below the limit and from Z cross normal above it, hence the jump from +x to -x.
    EXPECT_THAT(ArbitraryAxis(vec_normalize({0, 0.015, 1})).x, IsPoint({1, 0, 0}));
    EXPECT_THAT(ArbitraryAxis(vec_normalize({0, 0.016, 1})).x, IsPoint({-1, 0, 0}));
    EXPECT_THAT(xform_pnt({1, 2, 3}, OcsToWcsMatrix(UnitX)), IsPoint({3, 1, 2}));
}

TEST(Ocs, APlacementRebuildsTheMatrixItCameFrom) {
    const Matrix pose = setrotate(0.4, Axis::Z) * setrotate(1.1, Axis::X) * settran({5, 6, 7});
    for (const double mirror : {1, -1}) {
        const Matrix m = setscale({2 * mirror, 3, 4}) * pose;
        const auto [normal, insertion, rotation, scales] = MatrixToOcs(m);
        // The mirror goes in on x and comes out on z: scales of (-2, 3, 4) are returned as (2, 3,
        // -4), with the normal reversed to match.
        EXPECT_THAT(scales, IsPoint({2, 3, 4 * mirror}));
        // The insertion is in the extrusion's own coordinates, so it has to be applied before
        // OcsToWcsMatrix.
        EXPECT_THAT(setscale(scales) * setrotate(rotation, Axis::Z) * settran(insertion) * OcsToWcsMatrix(normal),
                    IsMatrix(m));
    }
}

// A mirrored reference keeps the normal of its z axis, up in plan, and goes out with a negative x scale.
TEST(Ocs, AMirroredInsertTakesANegativeXScaleAndKeepsItsNormal) {
    const Matrix plan = setscale({1, -1, 1}) * setrotate(0.4, Axis::Z) * settran({5, 6, 7});
    const Matrix tilted = setscale({-2, 3, 4}) * setrotate(1.1, Axis::X) * settran({5, 6, 7});
    // The tilted z axis has the length of its scale, 4, and is divided by it to give a unit
    // normal.
    for (const auto& [m, normal] : {std::pair{plan, UnitZ}, std::pair{tilted, mat_zaxis(tilted) / 4}}) {
        const auto [gotNormal, insertion, rotation, scales] = MatrixToInsert(m);
        EXPECT_THAT(gotNormal, IsPoint(normal));
        EXPECT_LT(scales.x, 0);
        EXPECT_GT(scales.z, 0);
        EXPECT_THAT(setscale(scales) * setrotate(rotation, Axis::Z) * settran(insertion) * OcsToWcsMatrix(gotNormal),
                    IsMatrix(m));
    }
    EXPECT_THAT(MatrixToInsert(setrotate(0.4, Axis::Z)).scales, IsPoint({1, 1, 1}));
}

TEST(Ocs, OnlyTextLyingFlatHasAnAngle) {
    const Matrix flat = setscale({2, 3, 1}) * setrotate(0.4, Axis::Z) * settran({5, 6, 7});
    EXPECT_THAT(CalcTextFrame(flat), FieldsAre(IsPoint({5, 6, 7}), IsPoint({2, 3, 1}), DoubleNear(0.4, RoundingError)));
    EXPECT_EQ(CalcTextFrame(catrotate(flat, 0.2, Axis::X)).angle, 0);
}

}  // namespace
}  // namespace zk
