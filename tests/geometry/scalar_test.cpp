/*
 * Pins down how reals become integers, rounded decimals and valid values at the edges of their
 * ranges.
 */
#include "geometry/scalar.h"

#include "support/geometry_matchers.h"

namespace zk {
namespace {

TEST(Scalar, IntegersRoundHalvesToEvenAndStopAtTheLimits) {
    EXPECT_EQ(real_to_int16(2.5), 2);
    EXPECT_EQ(real_to_int16(-3.5), -4);
    EXPECT_EQ(real_to_int16(32767.5), 32767);
    EXPECT_EQ(real_to_int16(-1e9), -32768);
    // The lower limit mirrors the upper one, so -2147483648 is not returned, unlike the 16-bit
    // case.
    EXPECT_EQ(real_to_int32(-3e9), -2147483647);
    EXPECT_EQ(real_to_int32(INFINITY), 2147483647);
    EXPECT_EQ(real_to_int32(NAN), 0);
}

TEST(Scalar, DecimalsAreRoundedAsTheNumberReadsNotAsItIsStored) {
    EXPECT_EQ(round_decimals(2, 1.015), 1.02);  // stored as 1.01499999999999990
    EXPECT_EQ(round_decimals(4, -0.123449), -0.1234);
    // Scaling by 10000 would overflow to infinity, so the value must come back unchanged.
    EXPECT_EQ(round_decimals(4, 1e308), 1e308);
}

TEST(Scalar, OnlyPlausibleRealsAreValid) {
    // The bounds follow the binary exponent: -319 and 320 pass, -320 and 321 fail, and zero passes
    // as well.
    for (const double value : {0.0, -1e-90, 1e90, 0x1p-319, 0x1.fp320}) EXPECT_TRUE(real_valid(value)) << value;
    for (const double value : {1e-100, -1e100, 0x1.fp-320, 0x1p321, 5e-324, double(NAN)}) {
        EXPECT_FALSE(real_valid(value)) << value;
    }
}

}  // namespace
}  // namespace zk
