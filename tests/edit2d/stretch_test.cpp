/*
 * Runs the stretch command by picks and keys and compares the lines left in the drawing. The
 * command takes a vector first, from two points or from the last move, and then areas, each of
 * which shifts the line ends it catches by that vector. The vector stays in force from one area to
 * the next.
 */
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

class Stretch : public EditTest {
protected:
    // By (10, 0), after which the command asks for an area.
    void BeginBy10() {
        Begin(StateId::Stretch);
        Pick({300, 300});
        Pick({310, 300});
    }

    // Takes all entities for lines and keeps their order in the drawing, which the expectations
    // rely on.
    std::vector<Segment> Lines() const {
        std::vector<Segment> lines;
        for (const TEntityRec& ent : AllEntities()) lines.push_back({ent.line.from, ent.line.to});
        return lines;
    }
};

TEST_F(Stretch, MovesTheEndsInEachWindowByTheSameVector) {
    Line({100, 100});  // to (120, 100)
    BeginBy10();
    Picks({{115, 90}, {130, 110}});
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 100}, {130, 100}}));
    EXPECT_EQ(GetErrLineText(), "1 entity selected");

    // The first window held only the right end. This one holds both, so the line moves as a whole,
    // and the undo takes back this window alone.
    Picks({{90, 90}, {140, 110}});
    EXPECT_THAT(Lines(), ElementsAre(Segment{{110, 100}, {140, 100}}));
    GetUndoBuf().Undo();
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 100}, {130, 100}}));
}

TEST_F(Stretch, TheLastVectorCanBeHalvedDoubledAndTurnedRound) {
    Line({100, 100});
    Vars().edit.lastMove = {40, 20};
    Begin(StateId::Stretch);
    Press(Key::F8);
    EXPECT_EQ(Vars().edit.lastMove, (Point{20, 10}));
    // Reverses the halved vector, so the end at (120, 100) goes to (100, 90). No points are picked
    // for it, as the last move serves.
    Press(Key::F9);
    Picks({{115, 90}, {130, 110}});
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 100}, {100, 90}}));
    EXPECT_EQ(Vars().edit.lastMove, (Point{-20, -10}));

    // F8 halves and doubles by turns and F9 reverses: (-20, -10) doubles to (-40, -20)'s opposite
    // only after F9, so the two presses together must give (-40, -20).
    Press(Key::F8);
    Press(Key::F9);
    EXPECT_EQ(Vars().edit.lastMove, (Point{-40, -20}));
    Press(Key::F9);
    EXPECT_EQ(Vars().edit.lastMove, (Point{40, 20}));
}

TEST_F(Stretch, CopiesStretchWhatTheAreaTouchesAndLockedLayersStay) {
    const lgl_addr locked = AddLayer();
    Line({100, 130}, locked);
    DbLockLayer(CurrentDrawing(), locked);
    Line({100, 100});
    Line({300, 100});
    BeginBy10();
    Press(Key::ShiftF2);
    Picks({{115, 90}, {130, 140}});
    // The untouched line at x = 300 gets no copy, and neither does the locked one, though its end
    // at (120, 130) is in the window. It comes last although it was drawn first.
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 100}, {120, 100}}, Segment{{300, 100}, {320, 100}},
                                     Segment{{100, 100}, {130, 100}}, Segment{{100, 130}, {120, 130}}));
}

TEST_F(Stretch, APointTakesOnlyWhatLiesWithinAPixelAndAPolygonWhatLiesInside) {
    Line({100, 100});
    Line({100, 200});
    BeginBy10();
    Press(Key::F1);
    Pick({120.5, 100.5});
    Pick({121.5, 200});
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 100}, {130, 100}}, Segment{{100, 200}, {120, 200}}));

    Press(Key::F4);
    // The fourth point repeats the first and closes a triangle. At x = 100 its slanting side is at
    // y = 220, so (100, 200) is inside, while the other end at x = 120 is not.
    Picks({{90, 190}, {110, 190}, {110, 250}, {90, 190}});
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 100}, {130, 100}}, Segment{{110, 200}, {120, 200}}));
    EXPECT_EQ(Vars().edit.stretchRegion, StretchRegion::Fence);
}

}  // namespace
}  // namespace zk::test
