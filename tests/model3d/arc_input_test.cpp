// The arc input: the arc of each method, worked out by hand, and the construction kept across the caller's keys.
#include "model3d/common/arc_input.h"

#include "base/text/lines.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/common/messages.h"
#include "model3d/register.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(DefineArc, EachMethodGivesTheArcWorkedOutByHand) {
    // Sweeps are in radians and run counterclockwise from start to end, even for the clockwise
    // case. About a centre, {0, 0} and {10, 0} give radius 10, while {0, 5} gives only the end
    // direction, so the sweep is 0 to HalfPi; clockwise, the same points leave the other three
    // quarters, HalfPi to TwoPi. For three points, the order is start, end, then a point the arc
    // passes through: {0, 10} picks the upper half and {0, -10} the lower. An end in the start's
    // direction gives a full turn, not an empty arc.
    const struct {
        const char* name;
        ArcMethod method;
        std::vector<Point> points;
        bool counterClockwise;
        Point centre;
        double radius;
        Sweep sweep;
    } cases[] = {
        {"about a centre", ArcMethod::AboutCentre, {{0, 0}, {10, 0}, {0, 5}}, true, {0, 0}, 10, {0, HalfPi}},
        {"about a centre, clockwise",
         ArcMethod::AboutCentre,
         {{0, 0}, {10, 0}, {0, 5}},
         false,
         {0, 0},
         10,
         {HalfPi, TwoPi}},
        {"ending on its start", ArcMethod::AboutCentre, {{0, 0}, {10, 0}, {20, 0}}, true, {0, 0}, 10, {0, TwoPi}},
        {"three points", ArcMethod::ThreePoints, {{10, 0}, {-10, 0}, {0, 10}}, true, {0, 0}, 10, {0, Pi}},
        {"three points the other way",
         ArcMethod::ThreePoints,
         {{10, 0}, {-10, 0}, {0, -10}},
         true,
         {0, 0},
         10,
         {Pi, TwoPi}},
        {"going on from a line",
         ArcMethod::Continued,
         {{-10, -10}, {0, -10}, {10, 0}},
         true,
         {0, 0},
         10,
         {3 * HalfPi, TwoPi}},
        {"touching two lines",
         ArcMethod::TouchingLines,
         {{0, -10}, {10, -10}, {10, 20}},
         true,
         {0, 0},
         10,
         {3 * HalfPi, TwoPi}},
        {"centre and rim", ArcMethod::CentreRadius, {{5, 5}, {5, 8}}, true, {5, 5}, 3, {0, TwoPi}},
        {"diameter", ArcMethod::Diameter, {{0, 0}, {8, 0}}, true, {4, 0}, 4, {0, TwoPi}},
        {"three points on a circle",
         ArcMethod::ThreeOnCircle,
         {{10, 0}, {0, 10}, {-10, 0}},
         true,
         {0, 0},
         10,
         {0, TwoPi}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ArcResult result = DefineArc(c.method, c.points, c.counterClockwise);
        // Must hold before the arc is read below; a failure ends the whole test, so later cases do
        // not run, and the trace names the case that failed.
        ASSERT_TRUE(result.arc);
        EXPECT_THAT(result.arc->centre, IsPoint(c.centre, 1e-9));
        EXPECT_NEAR(result.arc->radius, c.radius, 1e-9);
        EXPECT_NEAR(result.arc->sweep.start, c.sweep.start, 1e-9);
        EXPECT_NEAR(result.arc->sweep.end, c.sweep.end, 1e-9);
    }
}

TEST(DefineArc, PointsOnALineAndParallelLinesGiveNoArc) {
    EXPECT_EQ(DefineArc(ArcMethod::ThreePoints, {{0, 0}, {10, 0}, {20, 0}}, true).failure, ArcFailure::Collinear);
    EXPECT_EQ(DefineArc(ArcMethod::ThreeOnCircle, {{0, 0}, {10, 0}, {20, 0}}, true).failure, ArcFailure::Collinear);
    // Both lines lie along the same axis here, so they have no single corner for an arc to round
    // off.
    EXPECT_EQ(DefineArc(ArcMethod::TouchingLines, {{0, 0}, {10, 0}, {20, 0}}, true).failure, ArcFailure::LinesApart);
    // Two points are one short for this method, so there is no arc yet.
    EXPECT_FALSE(DefineArc(ArcMethod::AboutCentre, {{0, 0}, {10, 0}}, true).arc);
}

class ArcInput : public CommandTest {
protected:
    ArcInput() { RegisterModel3d(); }

    // Starts the input and returns before the first pick, so whatever the callbacks fill has to
    // live in the fixture and not in this function. The two menu entries only record that their
    // key reached the caller.
    void Ask() {
        Run([this] {
            const Menu menu =
                Menu().On(Key::F9, [this] { keys.push_back(Key::F9); }).Exit([this] { keys.push_back(Key::ShiftF10); });
            return AskArc(menu, {}, construction, [this](DefinedArc arc) { arcs.push_back(arc); });
        });
    }

    // Passed to the input and kept in the fixture, so the points picked so far outlast a key that
    // the caller handles.
    ArcConstruction construction;
    std::vector<DefinedArc> arcs;
    std::vector<Key> keys;
};

TEST_F(ArcInput, TheCallersKeysLeaveTheConstructionWhereItWas) {
    Vars().model.arcMethod = 0;
    Ask();
    Pick({100, 100});
    Pick({200, 100});
    Press(Key::F9);
    EXPECT_THAT(keys, ElementsAre(Key::F9));
    // The third pick completes the arc only if the first two survived F9. It lies straight above
    // the centre {100, 100}, so the sweep ends at HalfPi; its distance of 200 does not matter, as
    // the radius comes from the second pick.
    Pick({100, 300});
    ASSERT_THAT(arcs, SizeIs(1));
    EXPECT_THAT(arcs[0].centre, IsPoint({100, 100}));
    EXPECT_NEAR(arcs[0].sweep.end, HalfPi, 1e-9);
}

TEST_F(ArcInput, ExitRestartsAMethodAndAtItsFirstPointGoesToTheCaller) {
    Vars().model.arcMethod = 4;
    Ask();
    Pick({100, 100});
    // With one point picked, the exit key drops that point and the caller hears nothing. Only the
    // second press, with no point left, reaches the caller's exit entry.
    Press(Key::ShiftF10);
    EXPECT_THAT(keys, IsEmpty());
    Press(Key::ShiftF10);
    EXPECT_THAT(keys, ElementsAre(Key::ShiftF10));
    // The input still takes keys after the caller's exit entry has run, and this one moves the
    // method from 4 to 6.
    Press(Key::F7);
    EXPECT_EQ(Vars().model.arcMethod, 6);
    Pick({0, 0});
    Pick({10, 0});
    // Three points on one line have no circle through them, so the pick is refused with a message
    // and no arc is delivered.
    Pick({20, 0});
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::NoCircleThrough)));
    // Only the refused point was dropped. {0, 0} and {10, 0} still count, and with {10, 10} they
    // give the centre {5, 5}; had the first point gone instead, {10, 0}, {20, 0} and {10, 10}
    // would give {15, 5}.
    Pick({10, 10});
    ASSERT_THAT(arcs, SizeIs(1));
    EXPECT_THAT(arcs[0].centre, IsPoint({5, 5}));
}

}  // namespace
}  // namespace zk::test
