/*
 * Drives the LinkLines command and checks which lines end up on the current layer, in what order
 * and in which groups. Clicks gather selections, and ShiftF10 links what is waiting or, with
 * nothing waiting, leaves the command. Chain() pairs the start of each line with whether it closes
 * a group, so a group reads as a run of false ended by one true.
 */
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/messages.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

class LinkLines : public EditTest {
protected:
    // Of the current layer, in the order of its chain.
    std::vector<std::pair<Point, bool>> Chain() const {
        std::vector<std::pair<Point, bool>> chain;
        for (const TEntityRec& ent : Entities(CurrentLayerRec())) {
            chain.push_back({ent.line.from, DbIsGroupEnd(CurrentDrawing(), ent.addr)});
        }
        return chain;
    }
};

TEST_F(LinkLines, GathersSelectionsOntoTheCurrentLayerAsOneGroup) {
    const lgl_addr other = AddLayer();
    Line({100, 100});
    Line({100, 200});
    Line({100, 300}, other);
    Line({100, 400});
    StopGroupAllLayers();
    Begin(StateId::LinkLines);
    Pick({110, 100});
    Pick({110, 300});
    Pick({110, 200});
    Press(Key::ShiftF10);
    // The linked lines move behind the unselected one at y = 400 and follow the order of the
    // clicks: 100, 300, 200. Only the last of them closes the group.
    EXPECT_THAT(Chain(), ElementsAre(std::pair{Point{100, 400}, true}, std::pair{Point{100, 100}, false},
                                     std::pair{Point{100, 300}, false}, std::pair{Point{100, 200}, true}));
    EXPECT_EQ(GetErrLineText(), "3 entities selected");

    GetUndoBuf().Undo();
    // A single undo also returns the line to the layer it was taken from.
    EXPECT_THAT(LinesOn(other), ElementsAre(300));
}

TEST_F(LinkLines, SeparateMakesEachAGroupOfItsOwnAndShiftF10WithNothingWaitingLeaves) {
    Line({100, 100});
    Line({100, 200});
    Begin(StateId::LinkLines);
    Press(Key::F10);
    Pick({110, 100});
    Pick({110, 200});
    Press(Key::ShiftF10);
    // With F10 pressed, each selection closes its own group, so both flags are true.
    EXPECT_THAT(Chain(), ElementsAre(std::pair{Point{100, 100}, true}, std::pair{Point{100, 200}, true}));
    const std::size_t depth = CurrentDrawing().Get<Machine>().StateDepth();
    Press(Key::ShiftF10);
    // Leaving drops two states at once, not just the innermost.
    EXPECT_EQ(CurrentDrawing().Get<Machine>().StateDepth(), depth - 2);
}

}  // namespace
}  // namespace zk::test
