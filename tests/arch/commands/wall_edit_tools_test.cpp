// The tools for walls already drawn: a new point in a segment, walls from a polyline, and flipped walls.
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/support/wall_command_test.h"
#include "arch/walls/messages.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/split_walls.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/sketch.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// The default wall is 144 units wide, so its faces lie 72 to either side of its points.
class WallTools : public WallCommandTest {
protected:
    // The menu is already running when a test starts. The test draws its walls and then calls
    // Begin, whose F1 opens the wall tools.
    WallTools() {
        RegisterArch();
        Vars().input.ortho = false;
        Vars().objects.joinWalls = true;
        Vars().objects.capWalls = false;
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::WallObject); }), {}, {}); });
    }

    // The stop point is set after the walls are drawn, so one undo reaches back to them and no
    // further.
    void Begin() {
        GetUndoBuf().PlaceStopPoint();
        Press(Key::F1);
    }

    // Bulges go by segment, so {0, 0.3} leaves the first straight and curves the second. The
    // record is returned as it was added, before the rebuild, and the tests use it for its
    // address.
    TEntityRec Wall(std::vector<Point> points, std::vector<double> bulges = {}) {
        TEntityRec ent = *AddWall(*drawing, {.points = std::move(points), .bulges = std::move(bulges)});
        RebuildChangedArches(*drawing);
        return ent;
    }
};

TEST_F(WallTools, InsertAPointThatSplitsTheSegmentIntoTwoWallsOneAfterTheOther) {
    Wall({{100, 300}, {700, 300}});
    // Shows where the new walls are put: both have to come before this line, in the place of the
    // wall that they replace.
    AddLine(5);  // after the wall in the layer's chain
    Begin();
    Press(Key::F1);
    EXPECT_EQ(GetMsgLineText(), msg::ClickWallForVertex.text);
    Press(Key::F1);  // no joining, so that the point stays where it is clicked
    // On the upper face of the wall, at 300 + 72. This chooses the segment to split, not the place
    // of the new point.
    Pick({300, 372});
    EXPECT_EQ(GetMsgLineText(), msg::ClickNewVertex.text);
    Press(Key::F1);
    Pick({400, 450});

    const std::vector<TEntityRec> all = AllEntities();
    ASSERT_THAT(all, SizeIs(3));
    EXPECT_EQ(all[0].kind, EntityKind::Wall);
    EXPECT_EQ(all[1].kind, EntityKind::Wall);
    EXPECT_EQ(all[2].kind, EntityKind::Line);
    EXPECT_THAT(PointsOfWall(all[0]), ElementsAre(IsPoint({100, 300}), IsPoint({400, 450})));
    EXPECT_THAT(PointsOfWall(all[1]), ElementsAre(IsPoint({400, 450}), IsPoint({700, 300})));
    // The point carries the joining that was switched off for it, although the drawing's own
    // setting is on.
    EXPECT_FALSE(WallOf(all[0])->Points().GetPointData(1).join);
    EXPECT_EQ(GetMsgLineText(), msg::ClickWallForVertex.text);

    GetUndoBuf().Undo();
    ASSERT_THAT(Walls(), SizeIs(1));
    EXPECT_THAT(PointsOfWall(Walls()[0]), ElementsAre(IsPoint({100, 300}), IsPoint({700, 300})));
}

TEST_F(WallTools, AJoiningPointSnapsOntoTheWallThatItIsPlacedOn) {
    Wall({{100, 300}, {700, 300}});
    Wall({{400, 500}, {700, 500}});
    Begin();
    Press(Key::F1);
    Pick({300, 372});
    // The other wall's face is at 500 + 72 = 572, so the pick falls within that wall and goes
    // straight down onto (500, 500). Both halves of the split wall then meet there.
    Pick({500, 566});  // near the other wall's face, 66 above its reference line
    const std::vector<TEntityRec> walls = Walls();
    ASSERT_THAT(walls, SizeIs(3));
    EXPECT_THAT(PointsOfWall(walls[0]), ElementsAre(IsPoint({100, 300}), IsPoint({500, 500})));
    EXPECT_THAT(PointsOfWall(walls[1]), ElementsAre(IsPoint({500, 500}), IsPoint({700, 300})));
    EXPECT_TRUE(WallOf(walls[0])->Points().GetPointData(1).join);
}

TEST_F(WallTools, MissingAWallSaysSoAndWaits) {
    Begin();
    Press(Key::F1);
    // No wall has been drawn, so the pick finds nothing, and the tool has to stay at the same
    // prompt for another try.
    Pick({500, 600});
    EXPECT_THAT(GetErrLineText(), Not(IsEmpty()));
    EXPECT_EQ(GetMsgLineText(), msg::ClickWallForVertex.text);
}

TEST_F(WallTools, TurnAClosedPolylineIntoOneWallToEachSideKeepingItsArcs) {
    TEntityRec polyline = AddPolyline({{100, 100}, {500, 100}, {500, 400}, {100, 400}});
    polyline.polyline.closed = true;
    polyline.polyline.heightZ = 960;
    ent_update(polyline);
    // Goes from the first vertex to the second, whose bulge belongs to the side from (500, 100) to
    // (500, 400). The record is a copy, so the change counts only after polyvert_update.
    TPolyvertRec second = *polyvert_get(polyline.polyline.vertices.first);
    second = *polyvert_get(second.next);
    second.bulge = 0.5;  // the right side bows outwards
    polyvert_update(second);

    Begin();
    Press(Key::F6);
    // The first pick takes the polyline by its bottom side, and the second tells on which side of
    // the line the walls are to be built.
    Pick({300, 100});
    Pick({300, 250});  // inside

    const std::vector<TEntityRec> walls = Walls();
    // Four entities in all means that the polyline itself is gone, replaced by its four walls.
    ASSERT_THAT(AllEntities(), SizeIs(4));
    ASSERT_THAT(walls, SizeIs(4));
    const Point corners[] = {{100, 100}, {500, 100}, {500, 400}, {100, 400}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The remainder closes the ring: wall 3 runs from corner 3, (100, 400), back to corner 0,
        // (100, 100).
        EXPECT_THAT(PointsOfWall(walls[i]), ElementsAre(IsPoint(corners[i]), IsPoint(corners[(i + 1) % 4])));
        EXPECT_EQ(WallOf(walls[i])->Record().side, 1) << "the inside is to the left";
        EXPECT_DOUBLE_EQ(WallOf(walls[i])->Height(), 960);
    }
    // Only wall 1 was made from the curved side, and its arc is kept at its first point. The
    // closing wall ends without one.
    EXPECT_DOUBLE_EQ(WallOf(walls[1])->Points().GetPointData(0).bulge, 0.5);
    EXPECT_DOUBLE_EQ(WallOf(walls[3])->Points().GetPointData(1).bulge, 0);

    GetUndoBuf().Undo();
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_EQ(AllEntities()[0].kind, EntityKind::Polyline);
}

TEST_F(WallTools, FlipTheWallsOfASelectionAndCountThem) {
    Wall({{100, 300}, {700, 300}});
    Wall({{100, 500}, {700, 500}});
    AddLine(50);
    Begin();
    Press(Key::F9);
    Press(Key::F3);
    Pick({5, 5});
    // The box from (5, 5) to (1000, 700) holds both walls, the upper of which reaches y = 572, and
    // the line as well. The count is still 2, as only walls are flipped.
    Pick({1000, 700});
    EXPECT_THAT(GetErrLineText(), StartsWith("2 "));
    EXPECT_THAT(GetErrLineText(), EndsWith(msg::CountFlipped.text));
    for (const TEntityRec& wall : Walls()) EXPECT_EQ(WallOf(wall)->Record().flip, 1);

    Press(Key::F3);
    Pick({5, 5});
    // The lower wall begins at 300 - 72 = 228, above this box, so no wall is selected and the
    // count is 0.
    Pick({1000, 100});  // the line alone
    EXPECT_THAT(GetErrLineText(), StartsWith("0 "));
}

TEST_F(WallTools, SplitWallsOfSeveralSegmentsAndLeaveThoseOfOne) {
    const TEntityRec bent = Wall({{100, 100}, {500, 100}, {500, 400}}, {0, 0.3});
    const TEntityRec straight = Wall({{100, 600}, {500, 600}});
    // The result is the number of walls there are afterwards. With one segment there is nothing to
    // split, and the wall keeps its address, as the last check shows.
    EXPECT_EQ(SplitWallSegments(straight.addr), 1);
    EXPECT_EQ(SplitWallSegments(bent.addr, EraseFirst::Yes, ReportSplit::Yes), 2);
    EXPECT_EQ(GetErrLineText(), "The wall is now 2 walls, one to each segment.");

    const std::vector<TEntityRec> walls = Walls();
    // The two pieces stand where the bent wall stood, ahead of the straight one, and the second
    // piece takes the arc of its segment with it.
    ASSERT_THAT(walls, SizeIs(3));
    EXPECT_THAT(PointsOfWall(walls[0]), ElementsAre(IsPoint({100, 100}), IsPoint({500, 100})));
    EXPECT_THAT(PointsOfWall(walls[1]), ElementsAre(IsPoint({500, 100}), IsPoint({500, 400})));
    EXPECT_DOUBLE_EQ(WallOf(walls[1])->Points().GetPointData(0).bulge, 0.3);
    EXPECT_EQ(walls[2].addr, straight.addr);
}

}  // namespace
}  // namespace zk::test
