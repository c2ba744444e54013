/*
 * Draws walls in a test drawing, welds them by segment number and compares the points of what is
 * left. The tests hand the records from Wall to WeldWalls, then read the result back through
 * WallPoints, so they check what the drawing holds and not those records.
 */
#include "arch/walls/weld_walls.h"

#include <gmock/gmock.h>

#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class WeldWallsTest : public DrawingTest {
protected:
    WeldWallsTest() { RegisterArch(); }

    TEntityRec Wall(std::vector<Point> points) { return *AddWall(*drawing, {.points = std::move(points)}); }

    std::vector<std::vector<Point>> WallPoints() const {
        std::vector<std::vector<Point>> walls;
        for (const TEntityRec& ent : Entities(*drawing)) {
            if (ent.kind == EntityKind::Wall) walls.push_back(WallOf(ent)->Points().ToVector());
        }
        return walls;
    }

    // Being a member, it is built before the constructor body, so RegisterArch already runs with
    // it in place.
    FreshProfile profile_;
};

TEST_F(WeldWallsTest, WallsOfNAndMPointsBecomeOneOfNPlusMLessTwo) {
    // a and b number the segments to weld, from 0. The two facing ends vanish, as (100, 0) and
    // (150, 0) do in the first case: 2 + 2 - 2 = 2 points.
    const struct {
        std::vector<Point> first, second;
        int a, b;
        std::vector<Point> welded;
    } cases[] = {
        {{{0, 0}, {100, 0}}, {{150, 0}, {300, 0}}, 0, 0, {{0, 0}, {300, 0}}},
        {{{0, 100}, {0, 0}, {100, 0}},
         {{150, 0}, {300, 0}, {300, 100}},
         1,
         0,
         {{300, 100}, {300, 0}, {0, 0}, {0, 100}}},
        {{{0, 0}, {100, 0}}, {{150, 0}, {300, 0}, {300, 100}}, 0, 0, {{0, 0}, {300, 0}, {300, 100}}},
        {{{0, 100}, {0, 0}, {100, 0}}, {{150, 0}, {300, 0}}, 1, 0, {{0, 100}, {0, 0}, {300, 0}}},
    };
    for (const auto& c : cases) {
        TEntityRec first = Wall(c.first), second = Wall(c.second);
        WeldWalls(first, second, c.a, true, c.b);
        ASSERT_THAT(WallPoints(), SizeIs(1));
        EXPECT_EQ(WallPoints()[0], c.welded);
        EXPECT_EQ(WallPoints()[0].size(), c.first.size() + c.second.size() - 2);
        // The welded wall lives on in first; left there, it would make the next case count two
        // walls.
        ent_del(first);
    }
}

TEST_F(WeldWallsTest, AWallMetAtItsTwoEndsIsClosedAndAnInnerSegmentIsRefused) {
    TEntityRec wall = Wall({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 10}});
    TEntityRec same = wall;
    // Five points make segments 0 to 3, so 1 is an inner one and the wall keeps its points.
    WeldWalls(wall, same, 1, false, 1);
    EXPECT_EQ(WallPoints()[0].size(), 5u);
    // Segments 0 and 3 are the two ends: (0, 0) and (0, 10) drop out, and (100, 0) is repeated
    // last to close the wall.
    WeldWalls(wall, same, 0, false, 3);
    EXPECT_THAT(WallPoints()[0], ElementsAre(Point{100, 0}, Point{100, 100}, Point{0, 100}, Point{100, 0}));
}

TEST_F(WeldWallsTest, WallsOutOfLineOrOnALockedLayerStayAsTheyWere) {
    TEntityRec first = Wall({{0, 0}, {100, 0}}), second = Wall({{150, 10}, {300, 10}});
    WeldWalls(first, second, 0, true, 0);
    EXPECT_THAT(WallPoints(), SizeIs(2));
    DbLockLayer(*drawing, second.layer);
    // With false, being out of line is no bar, so only the lock can refuse this weld.
    WeldWalls(first, second, 0, false, 0);
    EXPECT_THAT(WallPoints(), SizeIs(2));
}

}  // namespace
}  // namespace zk::test
