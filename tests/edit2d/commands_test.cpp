/*
 * Tests erasing, moving, copying, rotating, draw order and arrays on short level lines. A test
 * draws its lines, sets what the command should find in Vars, begins the command, gives its keys,
 * values and points, and makes the selection, which often comes last because it carries the
 * command out. The result is compared through Starts, the lines' starting points in drawing order.
 * A typed 1 is a foot, or 384 units.
 */
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "kernel/model/entities/groups.h"
#include "kernel/support/sketch.h"
#include "platform/break_poll.h"

namespace zk::test {
namespace {

using testing::HasSubstr;
using Edit2d = EditTest;

TEST_F(Edit2d, EraseTakesAWholeGroupAndNoMore) {
    for (const double y : {100, 200, 300}) {
        Line({100, y});
        Line({200, y});
        // Closes the group, so that the next two lines form another. The pick then hits one line
        // of the middle pair, and both go.
        StopGroupAllLayers();
    }
    Begin(StateId::Erase);
    Press("Group");
    Pick({210, 200});
    EXPECT_EQ(Starts(), At({{100, 100}, {200, 100}, {100, 300}, {200, 300}}));
    EXPECT_EQ(GetErrLineText(), "2 entities erased.");
}

TEST_F(Edit2d, MoveAndCopyShareTheLastVectorWhichOnlyMoveFlattens) {
    Line({100, 100});
    Vars().edit.lastMove = {40, 20, 8};
    Begin(StateId::Copy);
    Press(Key::F8);
    Press(Key::F9);
    SelectAll();
    // The two keys together turn {40, 20, 8} into {-20, -10, -4}, and the copy is sunk by the 4.
    EXPECT_EQ(Starts(), At({{100, 100}, {80, 90, -4}}));

    Begin(StateId::Move);
    Press(Key::F9);
    SelectAll();
    // Move starts from the vector that Copy left, and F9 doubles it to {-40, -20}. Its height is
    // dropped, so the copy stays at -4.
    EXPECT_EQ(Starts(), At({{60, 80}, {40, 70, -4}}));
}

TEST_F(Edit2d, MoveRisesOnlyWhileItsSwitchIsOn) {
    Line({100, 100});
    Begin(StateId::Move);
    Pick({300, 300});
    Press(Key::F3);
    Enter("1");
    Pick({310, 300});
    SelectAll();
    // The two points give 10 to the right and the typed foot a rise of 384. Once the switch is
    // off, the second selection moves 10 more and keeps the height.
    EXPECT_EQ(Starts(), At({{110, 100, 384}}));

    Press(Key::ShiftF3);
    SelectAll();
    EXPECT_EQ(Starts(), At({{120, 100, 384}}));
}

TEST_F(Edit2d, DrawOrderEditsRelinkTheLayerAndUndo) {
    const struct {
        Key key;
        std::vector<int> picks, order;
    } cases[] = {
        {Key::ShiftF4, {3}, {3, 1, 2, 4}},    {Key::ShiftF3, {2}, {1, 3, 4, 2}},
        {Key::F10, {1, 1, 3}, {2, 3, 1, 4}},  {Key::ShiftF1, {4, 2}, {1, 4, 2, 3}},
        {Key::ShiftF1, {4, 1}, {4, 1, 2, 3}}, {Key::ShiftF6, {2, 3}, {1, 3, 2, 4}},
        {Key::ShiftF6, {3, 2}, {1, 3, 2, 4}}, {Key::ShiftF6, {4, 1}, {4, 2, 3, 1}},
        {Key::ShiftF6, {2, 4}, {1, 4, 3, 2}}, {Key::ShiftF4, {1}, {1, 2, 3, 4}},
    };
    const auto order = [this] {
        std::vector<int> numbers;
        for (const Point start : Starts()) numbers.push_back(static_cast<int>(start.y / 100));
        return numbers;
    };
    for (const double y : {100, 200, 300, 400}) Line({100, y});

    for (const auto& c : cases) {
        Begin(StateId::Move);
        Press(c.key);
        for (const int number : c.picks) Pick({110, number * 100.0});
        EXPECT_EQ(order(), c.order);
        GetUndoBuf().Undo();
        // An ASSERT, because the next case relies on the order being restored.
        ASSERT_EQ(order(), (std::vector{1, 2, 3, 4}));
    }
}

TEST_F(Edit2d, DrawOrderStaysWithinOneLayer) {
    Line({100, 100});
    Line({100, 200}, AddLayer());
    Begin(StateId::Move);
    Press(Key::F10);
    Picks({{110, 100}, {110, 200}});
    EXPECT_THAT(GetErrLineText(), HasSubstr("another layer"));
    EXPECT_EQ(Starts(), At({{100, 100}, {100, 200}}));
}

TEST_F(Edit2d, AMultipleCopyCountsTheSelectionItself) {
    Line({100, 100});
    Begin(StateId::Copy);
    Picks({{300, 300}, {300, 310}});
    Press(Key::ShiftF3);
    Enter("4");
    SelectAll();
    // A count of 4 gives three new lines, each 10 above the last.
    EXPECT_EQ(Starts(), At({{100, 100}, {100, 110}, {100, 120}, {100, 130}}));
}

// A "0" leaves copyKeepsGroups on, whereas the word "yes" turns it off. The settings are read when
// the command begins, hence the second Begin.
TEST_F(Edit2d, TheProgramIniResetsSwitchesButOnlyWithAWord) {
    TheEditSwitches().moveCopies = true;
    Write_Ini_String("General", "Copy Keeps Groups", "0");
    Begin(StateId::Move);
    EXPECT_TRUE(Vars().edit.copyKeepsGroups && TheEditSwitches().moveCopies);

    Write_Ini_String("General", "Copy Keeps Groups", "yes");
    Write_Ini_Bool("General", "AndCopyRemembersStatus", false);
    Begin(StateId::Move);
    EXPECT_FALSE(Vars().edit.copyKeepsGroups || TheEditSwitches().moveCopies);
}

TEST_F(Edit2d, DragCopyGathersSelectionsAndUndoesEachCopyAlone) {
    for (const double y : {100, 200, 300}) Line({100, y});
    Vars().edit.dragLimit = 1;
    Begin(StateId::Copy);
    Press(Key::F7);
    Press("Multi");
    SelectAll();
    // Selecting the middle line a second time takes it out again, so two lines are copied: 3 + 2 +
    // 2 = 7. The undo then removes only the second pair.
    SelectArea({90, 190}, {130, 210});
    Press("Begin");
    Pick({100, 100});
    EXPECT_EQ(Rubber().Mode(), DragMode::MovePolygon);

    Picks({{200, 100}, {300, 100}});
    EXPECT_EQ(Starts().size(), 7U);
    GetUndoBuf().Undo();
    EXPECT_EQ(Starts(), At({{100, 100}, {100, 200}, {100, 300}, {200, 100}, {200, 300}}));
}

TEST_F(Edit2d, ATypedRotationFollowsTheDrawingsSenseAndADraggedOneTheCursor) {
    Line({400, 300});
    Vars().units.angle.clockwise = true;
    Vars().edit.rotateCentre = {300, 300};
    Begin(StateId::Rotate);
    Press(Key::F1);
    Press(Key::F8);
    Enter("90");
    SelectAll();
    // The typed 90 runs clockwise and takes the start from the right of the centre to below it.
    // The drag from the right to above runs the other way, as the cursor went, and brings it back.
    EXPECT_EQ(Starts(), At({{300, 200}}));

    Press("Dynamic");
    SelectAll();
    Pick({350, 300});
    EXPECT_EQ(Rubber().Mode(), DragMode::RotateSelection);
    Pick({300, 350});
    EXPECT_EQ(Starts(), At({{400, 300}}));
}

// The first axis points up, so the last point means 50 along it and 10 to the left. Counts of 2
// and -3 give two by three, of which five are new, and the rise of 384 goes with the step upwards.
TEST_F(Edit2d, ARectangularArrayFollowsItsTurnedAxesAndRises) {
    Line({100, 100});
    Begin(StateId::ArrayRectangular);
    Press("Angular");
    Picks({{300, 300}, {300, 400}, {290, 350}});
    Enter("2");
    Enter("-3");
    Press(Key::F9);
    Enter("1");
    SelectAll();
    EXPECT_EQ(Starts(), At({{100, 100}, {90, 100}, {80, 100}, {100, 150, 384}, {90, 150, 384}, {80, 150, 384}}));
    EXPECT_EQ(GetErrLineText(), "5 entities added");
}

TEST_F(Edit2d, ACircularArrayMayKeepItsItemsLevelAndNeedsAnAngleOrACount) {
    Line({400, 300});
    Begin(StateId::ArrayCircular);
    Picks({{300, 300}, {400, 300}});
    Enter("0");
    Enter("0");
    SelectAll();
    EXPECT_EQ(GetErrLineText(), "0 entities added");

    Press(Key::F10);
    Enter("90");
    Press(Key::ShiftF3);
    Press(Key::ShiftF2);
    Enter("1");
    SelectAll();
    // Steps of 90 degrees fill the circle with four items, each a foot above the one before. Had
    // they turned with the circle, their ends would not all lie 20 to the right.
    EXPECT_EQ(Starts(), At({{400, 300}, {300, 400, 384}, {200, 300, 768}, {300, 200, 1152}}));
    for (const TEntityRec& ent : AllEntities()) EXPECT_NEAR(ent.line.to.x - ent.line.from.x, 20, 1e-9);
}

TEST_F(Edit2d, ABreakEndsAnArrayAndKeepsWhatThereIsOfIt) {
    Line({100, 100});
    Begin(StateId::ArrayRectangular);
    Picks({{300, 300}, {310, 310}});
    Enter("999");
    Enter("999");
    BreakSource::Time now;
    // Reports the end key once two copies have joined the first line. The clock moves on by one
    // poll interval at every reading, so the test need not wait in real time. The source has to
    // exist before the selection starts the array.
    const BreakSource user([&] { return Starts().size() == 3 ? Break::EndKey : Break::None; },
                           [&] { return now += BreakPollInterval; });
    SelectAll();
    EXPECT_EQ(Starts().size(), 3U);
}

}  // namespace
}  // namespace zk::test
