// Blocks and inclined polygons and slabs, worked as a user would.
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/support/model_tool_test.h"
#include "model3d/tools/messages.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// Cases for the block and inclined polygon tools, which share one slab thickness. The first block
// rises by it from the base level 10, so its top lies at 10 + 30 = 40.
class BlockTools : public ModelToolTest {
protected:
    BlockTools() { Vars().slabs.thickness = 30; }
};

TEST_F(BlockTools, ABlockStandsOnItsBaseByEachHeightMode) {
    Vars().solids.vertical = true;
    Begin(StateId::Blocks);
    Pick({0, 0});
    Pick({100, 50});
    // F8 changes to the other height mode, where the height is a level and is not added to the
    // base: with base 10 and height -50 the fourth corner lies at -50, not at -40.
    Press(Key::F8);
    Vars().z = {.base = 10, .height = -50};
    Pick({0, 0});
    Pick({100, 50});
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_THAT(all[0].block.corners,
                ElementsAre(IsPoint({0, 0, 10}), IsPoint({100, 0, 10}), IsPoint({0, 50, 10}), IsPoint({0, 0, 40})));
    EXPECT_THAT(all[1].block.corners[3], IsPoint({0, 0, -50}));
}

TEST_F(BlockTools, ThreeCornersAndALeaningTopMakeAParallelepiped) {
    Vars().solids.vertical = false;
    Begin(StateId::Blocks);
    Press(Key::F2);
    Pick({0, 0});
    Pick({100, 0});
    Pick({30, 40});
    // With vertical off a fourth pick is taken for the top, so the upward edge leans, from (0, 0,
    // 10) to (10, 10, 40).
    Pick({10, 10});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_THAT(AllEntities()[0].block.corners,
                ElementsAre(IsPoint({0, 0, 10}), IsPoint({100, 0, 10}), IsPoint({30, 40, 10}), IsPoint({10, 10, 40})));
}

TEST_F(BlockTools, ABlockWithCoincidingCornersIsRefused) {
    Vars().solids.vertical = true;
    Begin(StateId::Blocks);
    Press(Key::F2);
    Pick({0, 0});
    // The second corner repeats the first, so one edge has no length.
    Pick({0, 0});
    Pick({30, 40});
    EXPECT_THAT(AllEntities(), IsEmpty());
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::BlockRefused)));
}

TEST_F(BlockTools, EachInclineGivesItsCorners) {
    // The method sets which corners go to level 10 and which to 100. In method 2 the fourth pick
    // only gives a direction: the line from (100, 0) through (80, 25) meets y = 50 at (60, 50).
    // Method 5 hangs a strip 30 deep, the thickness, below its sloping edge.
    const struct {
        int method;
        std::vector<Point> picks;
        std::vector<Point> corners;
    } cases[] = {
        {0, {{0, 0}, {100, 0}, {0, 50}}, {{0, 0, 10}, {100, 0, 10}, {100, 50, 100}, {0, 50, 100}}},
        {1, {{0, 0}, {100, 0}, {50, 50}}, {{0, 0, 10}, {100, 0, 10}, {50, 50, 100}, {50, 50, 100}}},
        {2, {{0, 0}, {100, 0}, {10, 50}, {80, 25}}, {{0, 0, 10}, {100, 0, 10}, {60, 50, 100}, {10, 50, 100}}},
        {3, {{0, 0}, {100, 0}, {50, 50}}, {{0, 0, 10}, {100, 0, 10}, {50, 50, 100}}},
        {4, {{0, 0}, {100, 0}, {50, 50}}, {{0, 0, 100}, {100, 0, 100}, {50, 50, 10}}},
        {5, {{0, 0}, {100, 0}}, {{0, 0, 10}, {100, 0, 100}, {100, 0, 70}, {0, 0, -20}}},
    };
    Prefs().oldPolygonNormals = true;
    Begin(StateId::PolyInclined);
    for (const auto& [method, picks, corners] : cases) {
        SCOPED_TRACE(method);
        Press(FunctionKey(method + 1));
        for (const Point pick : picks) Pick(pick);
        // The cases share one drawing, so the newest entity is the one to look at.
        const auto all = AllEntities();
        ASSERT_FALSE(all.empty());
        std::vector<Matcher<Point>> wanted;
        for (const Point corner : corners) wanted.push_back(IsPoint(corner));
        EXPECT_THAT(Corners(all.back()), ElementsAreArray(wanted));
    }
    Prefs().oldPolygonNormals = false;
}

TEST_F(BlockTools, FourCornersWhoseLinesDoNotMeetAskForTheLastAgain) {
    Vars().slabs.inclineMethod = 2;
    Begin(StateId::PolyInclined);
    // The line from (100, 0) to the fourth pick runs along y = 0, parallel to the one through (10,
    // 50), so they have no crossing. The earlier picks are kept, and one better pick completes the
    // polygon.
    for (const Point pick : {Point{0, 0}, Point{100, 0}, Point{10, 50}, Point{200, 0}}) Pick(pick);
    EXPECT_THAT(AllEntities(), IsEmpty());
    Pick({80, 25});
    EXPECT_THAT(AllEntities(), SizeIs(1));
}

TEST_F(BlockTools, AnInclinedSlabIsThickSquareToItsFace) {
    Vars().slabs.family = PolyMode::Slabs;
    Vars().z = {.base = 0, .height = 100};
    Begin(StateId::PolyInclined);
    Press(Key::F1);
    Press(Key::F10);
    for (const Point pick : {Point{0, 0}, Point{100, 0}, Point{0, 100}}) Pick(pick);
    ASSERT_THAT(AllEntities(), SizeIs(1));
    // The face rises 100 over 100, so 30 along its normal splits into equal parts of about 21.2 in
    // -y and +z.
    const double t = 30 / std::sqrt(2.0);
    EXPECT_THAT(AllEntities()[0].polygon.reference, IsPoint({0, -t, t}));
    EXPECT_FALSE(AllEntities()[0].polygon.horizontal);
}

}  // namespace
}  // namespace zk::test
