/*
 * Checks that the solver completes an arc from a few known measures, with one quarter circle as
 * the reference. Each partial record goes through ArcSolverPropagate, and the completed record is
 * compared field by field with the constants. Two further tests cover a record that stays unsolved
 * and measures that would lead to a division by zero.
 */
#include "tools2d/solver/arc_solver.h"

#include <gmock/gmock.h>

#include "geometry/angles.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// All measures of the quarter circle that runs clockwise from (0, 10) to (10, 0).
constexpr Point Centre{0, 0}, Start{0, 10}, End{10, 0}, Corner{10, 10};
// For a radius of 10 and a quarter turn, the tangent is 10 * tan(45 degrees) = 10 and the length
// is 10 * Pi / 2.
constexpr double Radius = 10, Tangent = 10, Chord = 10 * std::numbers::sqrt2, Length = 5 * Pi;

auto IsNear(double value) { return Optional(DoubleNear(value, RoundingError)); }

TEST(ArcSolver, FindsTheSameArcFromAnySufficientMeasures) {
    const ArcSolverRec cases[] = {
        {.centre = Centre, .tangentPoint = Corner, .sweep = HalfPi, .radius = Radius},
        {.centre = Centre, .start = Start, .end = End},
        {.start = Start, .radius = Radius, .length = Length, .startDirection = 0},
        {.start = Start, .sweep = HalfPi, .chord = Chord, .startAngle = HalfPi},
        {.end = End, .sweep = HalfPi, .tangentLength = Tangent, .endDirection = -HalfPi},
        {.end = End, .radius = Radius, .tangentLength = Tangent, .endAngle = 0},
        {.centre = Centre, .radius = Radius, .chord = Chord, .endAngle = 0},
        {.centre = Centre, .sweep = HalfPi, .length = Length, .startAngle = HalfPi},
    };
    for (const ArcSolverRec& known : cases) {
        SCOPED_TRACE(&known - cases);
        const ArcSolverRec all = ArcSolverPropagate(known).value();
        EXPECT_TRUE(all.Solution());
        // FieldsAre goes by the order of declaration, so the last four values are start direction,
        // end direction, start angle and end angle.
        EXPECT_THAT(all,
                    FieldsAre(Optional(IsPoint(Centre)), Optional(IsPoint(Start)), Optional(IsPoint(End)),
                              Optional(IsPoint(Corner)), IsNear(HalfPi), IsNear(Radius), IsNear(Tangent), IsNear(Chord),
                              IsNear(Length), IsNear(0), IsNear(-HalfPi), IsNear(HalfPi), IsNear(0)));
    }
}

TEST(ArcSolver, HasNoSolutionWhileTheCentreIsOpen) {
    // These measures all fit the quarter circle, yet propagation succeeds without reaching a
    // solution, because the centre is not among them.
    const ArcSolverRec known{.start = Start, .end = End, .tangentPoint = Corner, .sweep = HalfPi, .radius = Radius};
    EXPECT_FALSE(ArcSolverPropagate(known).value().Solution());
}

TEST(ArcSolver, FailsRatherThanDivideByZero) {
    // The radius would be length / sweep, or chord / (2 * sin(sweep / 2)), and sin(Pi) is 0 for a
    // full turn.
    EXPECT_FALSE(ArcSolverPropagate({.sweep = 0, .length = Length}));
    EXPECT_FALSE(ArcSolverPropagate({.sweep = TwoPi, .chord = Chord}));
}

}  // namespace
}  // namespace zk::test
