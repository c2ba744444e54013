// Cutting a gap through a wall between two points of one segment.
#include "arch/commands/cut_out_command.h"
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/support/wall_command_test.h"
#include "arch/walls/messages.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "kernel/journal/journal.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class CutOut : public WallCommandTest {
protected:
    // Caps are on for cut-outs and off for walls in general, so a capped end can only come from
    // the cut. With ortho off, a pick is free to lie off the axis of the one before.
    CutOut() {
        RegisterArch();
        Vars().input.ortho = false;
        Vars().objects.joinWalls = true;
        Vars().objects.capWalls = false;
        Vars().objects.capCutOuts = true;
    }

    // Draw the walls before calling this. The stop point lies between them and the command, so one
    // undo takes back the cut and leaves the wall standing.
    void Begin() {
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::CutOutObject); }), {}, {}); });
        GetUndoBuf().PlaceStopPoint();
        Press(Key::F1);
    }

    void Wall(std::vector<Point> points) {
        AddWall(*drawing, {.points = std::move(points)});
        RebuildChangedArches(*drawing);
    }
};

// The sides are picked from right to left, x = 400 and then 300, on opposite faces of the wall,
// yet the pieces come out in the wall's own direction: 100 to 300 and 400 to 700.
TEST_F(CutOut, LeavesTheWallOnEitherSideOfTheGapWithCappedEnds) {
    Wall({{100, 300}, {700, 300}});
    Begin();
    EXPECT_EQ(GetMsgLineText(), msg::CutOutFirstSide.text);
    Pick({400, 370});  // near a face: the side goes onto the reference line
    EXPECT_EQ(GetMsgLineText(), msg::CutOutSecondSide.text);
    Pick({300, 230});

    const std::vector<TEntityRec> walls = Walls();
    ASSERT_THAT(walls, SizeIs(2));
    EXPECT_THAT(PointsOfWall(walls[0]), ElementsAre(IsPoint({100, 300}), IsPoint({300, 300})));
    EXPECT_THAT(PointsOfWall(walls[1]), ElementsAre(IsPoint({400, 300}), IsPoint({700, 300})));
    // Point 1 of the first piece and point 0 of the second are the ends made by the cut. The old
    // end at x = 100 keeps its uncapped state.
    EXPECT_TRUE(WallOf(walls[0])->Points().GetPointData(1).cap);
    EXPECT_TRUE(WallOf(walls[1])->Points().GetPointData(0).cap);
    EXPECT_FALSE(WallOf(walls[0])->Points().GetPointData(0).cap);
    EXPECT_EQ(GetMsgLineText(), msg::CutOutFirstSide.text);

    GetUndoBuf().Undo();
    ASSERT_THAT(Walls(), SizeIs(1));
    EXPECT_THAT(PointsOfWall(Walls()[0]), ElementsAre(IsPoint({100, 300}), IsPoint({700, 300})));
}

// The first side falls on the wall's own start, x = 100, so nothing is left before the gap and a
// single wall from 300 to 700 remains.
TEST_F(CutOut, FromTheStartOfAWallOnlyShortensIt) {
    Wall({{100, 300}, {700, 300}});
    Vars().objects.capCutOuts = false;
    Begin();
    Pick({100, 371});
    Pick({300, 371});
    const std::vector<TEntityRec> walls = Walls();
    ASSERT_THAT(walls, SizeIs(1));
    EXPECT_THAT(PointsOfWall(walls[0]), ElementsAre(IsPoint({300, 300}), IsPoint({700, 300})));
    EXPECT_FALSE(WallOf(walls[0])->Points().GetPointData(0).cap);
}

TEST_F(CutOut, ToTheEndOfAWallOnlyShortensIt) {
    Wall({{100, 300}, {400, 300}, {400, 600}});
    Begin();
    // Near the right face of the upright segment, which lies at 400 + 72 = 472. Both sides go onto
    // x = 400. The second is the wall's end, so the corner is kept and the wall now stops at y =
    // 450.
    Pick({471, 450});
    Pick({471, 600});
    const std::vector<TEntityRec> walls = Walls();
    ASSERT_THAT(walls, SizeIs(1));
    EXPECT_THAT(PointsOfWall(walls[0]), ElementsAre(IsPoint({100, 300}), IsPoint({400, 300}), IsPoint({400, 450})));
}

// A side that goes onto the corner belongs to the segment on which the other side lies, however far from it.
TEST_F(CutOut, FromAnInnerCornerTakesTheWholeSegmentOfTheOtherSide) {
    const Point others[] = {{471, 600}, {329, 600}, {400, 600}, {100, 229}};
    // The walls stand 1000 apart and are 300 high, so they do not touch and no pick can reach the
    // wrong one.
    for (int i = 0; i < std::ssize(others); ++i)
        Wall({{100, 300.0 + 1000 * i}, {400, 300.0 + 1000 * i}, {400, 600.0 + 1000 * i}});
    Begin();
    for (int i = 0; i < std::ssize(others); ++i) {
        // Even walls are approached above the level segment, at (400, 371), odd ones beside the
        // upright segment, at (471, 300). Either way the side lands on the corner (400, 300),
        // which both segments share.
        Pick(Point{i % 2 ? 471.0 : 400.0, i % 2 ? 300.0 : 371.0} + Point{0, 1000.0 * i});  // onto the corner
        Pick(others[i] + Point{0, 1000.0 * i});
    }
    std::vector<std::vector<Point>> left;
    for (const TEntityRec& wall : Walls()) left.push_back(PointsOfWall(wall));
    // Whichever segment is left, its first point has y = 300 + 1000 * i, so sorting by it puts the
    // result of wall i at index i.
    std::ranges::sort(left, {}, [](const std::vector<Point>& points) { return points[0].y; });
    ASSERT_THAT(left, SizeIs(std::ssize(others)));
    for (int i = 0; i < std::ssize(others); ++i) {
        const double y = 1000.0 * i;
        // The first three other sides have y = 600, at the top of the upright segment, so the
        // level one is left. The last, (100, 229), is at the far end of the level segment, so the
        // upright one is left.
        if (others[i].y > 300)
            EXPECT_THAT(left[i], ElementsAre(IsPoint({100, 300 + y}), IsPoint({400, 300 + y}))) << i;
        else
            EXPECT_THAT(left[i], ElementsAre(IsPoint({400, 300 + y}), IsPoint({400, 600 + y}))) << i;
    }
}

TEST_F(CutOut, RefusesWhatItCannotCut) {
    Wall({{100, 300}, {400, 300}, {400, 600}});
    Begin();
    Pick({800, 100});
    EXPECT_EQ(GetErrLineText(), msg::NoWallToCut.text);
    EXPECT_EQ(GetMsgLineText(), msg::CutOutFirstSide.text);

    // The first side is kept through both refusals that follow: the same point is turned down, and
    // then (471, 500) is still judged as a second side, on another segment than the first.
    Pick({200, 371});
    Pick({200, 371});
    EXPECT_EQ(GetErrLineText(), msg::CutOutSamePoint.text);
    Pick({471, 500});
    EXPECT_EQ(GetErrLineText(), msg::CutOutOtherSegment.text);
    ASSERT_THAT(Walls(), SizeIs(1));
    EXPECT_THAT(PointsOfWall(Walls()[0]), SizeIs(3));
}

// Both sides come with the arguments, so nothing is picked. The command writes the corners back
// into args, which is why the lambdas hold it by reference and it has to outlive the run.
TEST_F(CutOut, ForAMacroCutsOnceAndGivesTheCornersOfTheGap) {
    Wall({{100, 300}, {700, 300}});
    CutOutArgs args{{Point{300, 371}, Point{400, 371}}};
    Run([&args] {
        return AskPoint(Menu().On(Key::F1, [&args] { return Next::Start(StateId::CutOutObject, args); }), {}, {});
    });
    Press(Key::F1);
    ASSERT_THAT(Walls(), SizeIs(2));
    ASSERT_TRUE(args.corners);
    std::vector<double> ys, xs;
    // The coordinates are gathered apart and compared without order, so the order of the corners
    // is left open. The faces lie at 300 - 72 = 228 and 300 + 72 = 372.
    for (const Point corner : *args.corners) ys.push_back(corner.y), xs.push_back(corner.x);
    EXPECT_THAT(ys, UnorderedElementsAre(DoubleNear(228, 1e-6), DoubleNear(228, 1e-6), DoubleNear(372, 1e-6),
                                         DoubleNear(372, 1e-6)));
    EXPECT_THAT(xs, UnorderedElementsAre(DoubleNear(300, 1e-6), DoubleNear(400, 1e-6), DoubleNear(300, 1e-6),
                                         DoubleNear(400, 1e-6)));
}

}  // namespace
}  // namespace zk::test
