#include "display/drawers/chord_steps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace zk::test {
namespace {

// The step skips the chord length only where it would not have changed the answer: bit for bit, from radii where the
// chord length decides to those where the stray does, at any fineness, on the screen and on paper.
TEST(ChordStep, IsTheRoundStepOfTheChordLengthToTheBit) {
    constexpr double Finenesses[] = {-1, 0, 1e-12, 0.3, 1, 2.5, 7, 1e6, 1e12, 1e13, 1e300, INFINITY, NAN};
    for (const bool plot : {false, true}) {
        DrawPipe pipe;
        pipe.plotOutput = plot;
        for (const double fineness : Finenesses) {
            for (double radius = 0.01; radius < 1e14; radius *= 1.0137) {
                for (const double near : {std::nextafter(radius, 0.0), radius, std::nextafter(radius, INFINITY)}) {
                    const double full = RoundStep(pipe, near, ChordLength(near, fineness), fineness);
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(ChordStep(pipe, near, fineness)),
                              std::bit_cast<std::uint64_t>(full))
                        << "radius " << near << " pixels, fineness " << fineness << (plot ? ", plotted" : "");
                }
            }
        }
    }
}

TEST(ChordStep, FollowsTheChordLengthBelowAPixelAndTheStrayAbove) {
    const DrawPipe screen;
    EXPECT_DOUBLE_EQ(ChordStep(screen, 0.5, 1), ChordLength(0.5, 1) / 0.5);
    EXPECT_DOUBLE_EQ(ChordStep(screen, 1, 1), 2 * std::acos(0.75));
    EXPECT_DOUBLE_EQ(ChordStep(screen, 100, 2), std::acos(1 - 0.25 / 100));
}

}  // namespace
}  // namespace zk::test
