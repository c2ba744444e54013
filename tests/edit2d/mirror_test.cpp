/*
 * Drives the Mirror command: two clicks give the mirror line, and the entities selected after that
 * are reflected across it. The line is shown as a construction line while it is in use and can be
 * taken up again by a later Mirror. Results are checked by the starting points of the drawing's
 * lines, so GiveLine() has to come before SelectAll().
 */
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/messages.h"
#include "engine/cursor/construction_lines.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Mirror : public EditTest {
protected:
    // Across the level line y = 200.
    void GiveLine() {
        Pick({0, 200});
        Pick({10, 200});
    }

    std::size_t LinesShown() {
        // The drawing may hold no ConstructionLines at all, which counts as no line shown.
        const auto* shown = CurrentDrawing().Find<ConstructionLines>();
        return shown ? shown->lines.size() : 0;
    }
};

TEST_F(Mirror, ReflectsAcrossItsLineWhichTheNextMirrorOffersAgain) {
    Line({100, 100});
    Begin(StateId::Mirror);
    // No mirror line has been given yet, so there is none to offer.
    EXPECT_FALSE(ShownLabels().Key(1).IsShown());
    GiveLine();
    EXPECT_EQ(LinesShown(), 1u);
    SelectAll();
    // The height becomes 2 * 200 - 100 = 300, and the line itself is moved: no copy stays at y =
    // 100.
    EXPECT_EQ(Starts(), At({{100, 300}}));
    EXPECT_EQ(GetErrLineText(), "1 entity selected");

    Press(Key::ShiftF10);
    EXPECT_EQ(LinesShown(), 0u);
    Begin(StateId::Mirror);
    Press("Last Line");
    EXPECT_EQ(LinesShown(), 1u);
    SelectAll();
    // Reflecting a second time across the same line restores the first position.
    EXPECT_EQ(Starts(), At({{100, 100}}));
}

TEST_F(Mirror, ShiftF10GoesBackToSelectingOnceThereIsALine) {
    Begin(StateId::Mirror);
    const std::size_t depth = CurrentDrawing().Get<Machine>().StateDepth();
    Pick({0, 200});
    // Two equal points give no direction, so they are refused and the command goes on asking.
    Pick({0, 200});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::MirrorPointsSame));
    Press(Key::ShiftF10);
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::MirrorFirst));
    Press(Key::ShiftF10);
    EXPECT_EQ(CurrentDrawing().Get<Machine>().StateDepth(), depth - 1);

    Begin(StateId::Mirror);
    GiveLine();
    Press("New Start");
    EXPECT_EQ(LinesShown(), 0u);
    Press(Key::ShiftF10);
    EXPECT_THAT(GetMsgLineText(), testing::StartsWith("Select"));
    // Backing out of a new start brings the former line back.
    EXPECT_EQ(LinesShown(), 1u);
}

TEST_F(Mirror, CopiesJoinTheActiveSetAndLockedLayersStayAsTheyWere) {
    const lgl_addr locked = AddLayer();
    Line({100, 150}, locked);
    DbLockLayer(CurrentDrawing(), locked);
    Line({100, 100});
    // Bit 3 stands for the set read below as SelectionSet{3}.
    Vars().sets.active = 0b1000;
    Vars().sets.append = true;

    Begin(StateId::Mirror);
    GiveLine();
    // From here on copies are made and the originals stay.
    Press(Key::ShiftF2);
    SelectAll();
    // The locked line would have had its copy at y = 250; there is none.
    EXPECT_EQ(Starts(), At({{100, 100}, {100, 300}, {100, 150}}));
    EXPECT_EQ(ssLength(SelectionSet{3}), 1);

    GetUndoBuf().Undo();
    EXPECT_EQ(Starts(), At({{100, 100}, {100, 150}}));
    Press(Key::ShiftF10);
    Begin(StateId::Mirror);
    // Undoing the copies does not forget the mirror line.
    EXPECT_TRUE(ShownLabels().Key(1).IsShown());
}

}  // namespace
}  // namespace zk::test
