/*
 * Assembles short macro programs, runs them and checks what the maths built-ins leave on the
 * macro's stack or in its memory. A program pushes its arguments in order and then names an
 * operation. Inputs passed by address must lie in memory before Go, and pushed results are read at
 * StackBase, since the operation has taken its arguments off by then. Stops appear as texts in the
 * host's error list.
 */
#include "macro/builtins/math_builtins.h"

#include <gmock/gmock.h>

#include <numbers>

#include "geometry/space/transforms.h"
#include "kernel/support/test_drawing.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/quiet_host.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// P1 to P4 stand 0x10 apart because Points fills them at that step; a fifth point would land in
// Out.
constexpr MacroAddr R1 = 0x2000, R2 = 0x2004, P1 = 0x2100, P2 = 0x2110, P3 = 0x2120, P4 = 0x2130, Out = 0x2140,
                    Out2 = 0x2150, M1 = 0x2200, M2 = 0x2300, M3 = 0x2400, Poly = 0x2800;
constexpr double Pi = std::numbers::pi;

struct MacroRun : BuiltinRun {
    // This instruction leads every program, and its 8 is the number that the tests for stops
    // expect at the end of the error text.
    explicit MacroRun(const Code& code) : BuiltinRun(Op(77).W(8).W(0) + code + End()) {}
    // Writes the points from P1 upwards and returns the run so that Go can follow; it has to come
    // before Go.
    MacroRun& Points(std::initializer_list<Point> points) {
        MacroAddr at = P1;
        for (const Point p : points) {
            MacroPutPnt(memory, at, p);
            at += 0x10;
        }
        return *this;
    }
    MacroRun& Go() {
        BuiltinRun::Go();
        return *this;
    }
    double Real() { return memory.GetReal(StackBase); }
    Point At(MacroAddr at) { return MacroGetPnt(memory, at); }
};

TEST(MacroMaths, RealFunctionsAndTheirStops) {
    struct Case {
        const char* what;
        Code code;
        double pushed;
    };
    // An arc sine of 1.5 counts as that of 1 and gives Pi / 2 without an error. The direction of 0
    // and 2 is Pi / 2, so x is pushed before y.
    const Case cases[] = {
        {"square", Real(3) + Op(79), 9},
        {"root of 0", Real(0) + Op(78), 0},
        {"root", Real(16) + Op(78), 4},
        {"logarithm", Real(1) + Op(82), 0},
        {"power", Real(2) + Real(10) + Op(80), 1024},
        {"arc sine beyond 1", Real(1.5f) + Op(170), Pi / 2},
        {"arc cosine", Real(0) + Op(171), Pi / 2},
        {"direction", Real(0) + Real(2) + Op(175), Pi / 2},
    };
    for (const Case& c : cases) {
        MacroRun run(c.code);
        run.Go();
        EXPECT_THAT(run.host.errors, IsEmpty()) << c.what;
        EXPECT_NEAR(run.Real(), c.pushed, 1e-4) << c.what;
    }
    for (const auto& [code, stop] : {std::pair{Real(0) + Op(82), msg::MacroLogarithmOfNonPositive},
                                     {Real(-1) + Op(78), msg::MacroRootOfNegative}}) {
        MacroRun run(code);
        run.Go();
        EXPECT_THAT(run.host.errors, ElementsAre(GetMsg(stop) + " 8"));
    }
}

TEST(MacroMaths, OrderAndNormaliseAngles) {
    MacroRun order(Real(3) + Real(1) + Addr(R1) + Addr(R2) + Op(181));
    order.Go();
    EXPECT_EQ(order.memory.GetReal(R1), 1);
    EXPECT_EQ(order.memory.GetReal(R2), 3);

    // -0.5 gains a full turn. 4 * Pi held as a single is about 3.5e-7 too large, so the result
    // need not be exactly 0.
    for (const auto& [given, normal] : {std::pair{-0.5, 2 * Pi - 0.5}, {4 * Pi, 0.0}}) {
        MacroRun run(Addr(R1) + Op(222, 235));
        run.memory.PutReal(R1, given);
        run.Go();
        EXPECT_NEAR(run.memory.GetReal(R1), normal, 1e-5) << given;
    }
}

TEST(MacroMaths, PointsLinesAndCrossings) {
    MacroRun onLine(Addr(P1) + Addr(P2) + Addr(P3) + Real(1e-9f) + Op(222, 236));
    onLine.Points({{0, 0, 0}, {1, 1, 0}, {3, 3, 0}}).Go();
    EXPECT_EQ(onLine.memory.GetByte(StackBase), 1);

    MacroRun parallel(Addr(P1) + Addr(P2) + Addr(P3) + Addr(P4) + Addr(Out) + Byte(0) + Op(222, 69));
    parallel.Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}).Go();
    EXPECT_EQ(parallel.memory.GetByte(StackBase), 0);

    MacroRun crossing(Addr(P1) + Addr(P2) + Addr(P3) + Addr(P4) + Addr(Out) + Byte(1) + Op(222, 69));
    crossing.Points({{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}}).Go();
    EXPECT_EQ(crossing.memory.GetByte(StackBase), 1);
    EXPECT_EQ(crossing.At(Out), (Point{1, 1, 0}));

    // The line along the x axis cuts the circle of radius 5 at x = -5 and x = 5, hence a count of
    // 2.
    MacroRun circle(Addr(P1) + Real(5) + Addr(P2) + Addr(P3) + Addr(Out) + Addr(Out2) + Byte(0) + Op(222, 71));
    circle.Points({{0, 0, 0}, {-10, 0, 0}, {10, 0, 0}}).Go();
    EXPECT_EQ(circle.memory.GetInt(StackBase), 2);

    MacroRun polar(Addr(P1) + Real(static_cast<float>(Pi / 2)) + Real(4) + Addr(Out) + Op(91));
    polar.Points({{1, 1, 7}}).Go();
    EXPECT_NEAR(polar.At(Out).y, 5, 1e-5);
    EXPECT_EQ(polar.At(Out).z, 7);

    // One program stores the sum in Out and then exchanges P1 and P2 in place.
    MacroRun add(Addr(P1) + Addr(P2) + Addr(Out) + Op(222, 114) + Addr(P1) + Addr(P2) + Op(222, 234));
    add.Points({{1, 2, 3}, {10, 20, 30}}).Go();
    EXPECT_EQ(add.At(Out), (Point{11, 22, 33}));
    EXPECT_EQ(add.At(P1), (Point{10, 20, 30})) << "swapped";
}

TEST(MacroMaths, BuildChainAndInvertMatrices) {
    // (1, 1, 1) moves to (2, 3, 4) and doubles to (4, 6, 8); scaling first would give (3, 4, 5),
    // so the result fixes the order.
    MacroRun chain(Addr(M1) + Real(1) + Real(2) + Real(3) + Op(222, 34) + Addr(M1) + Real(2) + Real(2) + Real(2) +
                   Op(222, 62) + Addr(P1) + Addr(M1) + Addr(Out) + Op(222, 39));
    chain.Points({{1, 1, 1}}).Go();
    EXPECT_EQ(chain.At(Out), (Point{4, 6, 8})) << "moved, then scaled";

    MacroRun singular(Addr(M1) + Addr(M2) + Addr(R1) + Op(222, 66));
    Matrix zeroRow;
    // A default Matrix is the identity; clearing one row makes the determinant 0, so no inverse
    // exists.
    zeroRow.cell[1][0] = zeroRow.cell[1][1] = zeroRow.cell[1][2] = zeroRow.cell[1][3] = 0;
    MacroPutMatrix(singular.memory, M1, zeroRow);
    singular.Go();
    EXPECT_EQ(singular.memory.GetByte(StackBase), 0);

    MacroRun inverse(Addr(M1) + Addr(M2) + Addr(R1) + Op(222, 66) + Addr(M1) + Addr(M2) + Addr(M3) + Op(222, 38));
    // The determinant 2 * 4 * 8 = 64 goes to R1. The inverse factors 0.5, 0.25 and 0.125 are exact
    // in singles, so the product in M3 needs no tolerance.
    MacroPutMatrix(inverse.memory, M1, setscale({2, 4, 8}));
    inverse.Go();
    EXPECT_EQ(inverse.memory.GetByte(StackBase), 1);
    EXPECT_EQ(inverse.memory.GetReal(R1), 64);
    EXPECT_EQ(MacroGetMatrix(inverse.memory, M3), Matrix{});
}

TEST(MacroMaths, PolygonsOfTooFewOrTooManyPointsStop) {
    // 37 is one more than the 36 vertices a polygon may have. No points are written, as the count
    // alone stops the macro.
    for (const int count : {0, 37}) {
        MacroRun run(Addr(P1) + Addr(Poly) + Int(count) + Addr(P2) + Addr(P3) + Op(222, 170));
        run.Go();
        EXPECT_THAT(run.host.errors, ElementsAre(GetMsg(msg::MacroPolygonCount) + " 8")) << count;
    }
    MacroRun inside(Addr(P1) + Addr(Poly) + Int(4) + Addr(P2) + Addr(P3) + Op(222, 170));
    inside.Points({{5, 5, 0}, {0, 0, 0}, {10, 10, 0}});
    MacroPutPoly(inside.memory, Poly, std::vector<Point>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    inside.Go();
    EXPECT_EQ(inside.memory.GetInt(StackBase), 1);
}

}  // namespace
}  // namespace zk
