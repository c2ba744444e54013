/*
 * Moves, copies and highlights lines in a test drawing, and checks what is then on each layer, in
 * the groups and in the selection sets. A line is known by its height, so an edit by ten turns 1
 * into 11 and a list of heights tells what happened. Copies go through a batch whose rules decide
 * about groups, sets, failures and breaks.
 */
#include <gmock/gmock.h>

#include "engine/selection/copy_batch.h"
#include "engine/selection/highlight.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"

namespace zk::test {
namespace {

using namespace testing;

class Editing : public DrawingTest {
protected:
    static TModeRec Everything() {
        TModeRec mode = mode_init();
        mode_lyr(mode, Scan::AllLayers);
        return mode;
    }

    std::vector<bool> GroupEnds(const std::vector<lgl_addr>& entities) const {
        std::vector<bool> ends;
        for (const lgl_addr entity : entities) ends.push_back(DbIsGroupEnd(drawing, entity));
        return ends;
    }

    const lgl_addr layer = Vars().layers.current;
    const EntityEdit upByTen = Translation({0, 10});
};

TEST_F(Editing, MovesAndCopiesLeaveLockedLayersAlone) {
    const lgl_addr locked = AddLayer();
    AddLine(1);
    const lgl_addr kept = AddLine(2, locked).addr;
    DbLockLayer(drawing, locked);

    EXPECT_EQ(TransformSelection(Everything(), upByTen), 1);
    EXPECT_EQ(TransformSelection(Everything(), upByTen, true), 1);
    EXPECT_FALSE(Modify(kept, upByTen));
    EXPECT_THAT(LinesOn(layer), ElementsAre(11, 21));
    EXPECT_THAT(LinesOn(locked), ElementsAre(2));
}

TEST_F(Editing, CopiesKeepOrMergeTheirGroupsAndJoinTheActiveSet) {
    TEntityRec first = AddLine(1);
    SetEntGroupEnd(first);
    const std::vector sources{first.addr, AddLine(2).addr, AddLine(3).addr};
    // Set after the sources were added, so that set 1 gains only copies. The merged batch opts
    // out, and the set still equals the first batch's copies at the end.
    Vars().sets.active = 0b110;
    Vars().sets.append = true;

    CopyBatch kept({.groups = CopyRules::Groups::Kept});
    kept.Copy(sources, upByTen);
    EXPECT_EQ(kept.Finish(), 3);
    // The copy of the first source ends a group as its source does. Merging drops that end and
    // leaves only the one on the last copy.
    EXPECT_THAT(GroupEnds(kept.Copies()), ElementsAre(true, false, true));

    CopyBatch merged({.groups = CopyRules::Groups::Merged, .joinAutoSet = false});
    merged.Copy(sources, upByTen);
    merged.Finish();
    EXPECT_THAT(GroupEnds(merged.Copies()), ElementsAre(false, false, true));
    EXPECT_EQ(SsMembers(drawing, SelectionSet{1}), kept.Copies());
}

TEST_F(Editing, AFailedCopyLeavesNothingBehindAndIsSkippedOrStopsTheBatch) {
    const lgl_addr locked = AddLayer();
    DbLockLayer(drawing, locked);
    const std::vector sources{AddLine(1).addr, AddLine(2).addr};
    const auto firstToLockedLayer = [&](TEntityRec& copy) {
        if (copy.line.from.y == 1) copy.layer = locked;
    };

    CopyBatch stopping({.onFailure = CopyRules::OnFailure::Stop});
    EXPECT_FALSE(stopping.Copy(sources, firstToLockedLayer));
    // Once stopped, the batch refuses even an edit that would work.
    EXPECT_FALSE(stopping.Copy(sources, upByTen));
    EXPECT_THAT(LinesOn(layer), ElementsAre(1, 2));

    EXPECT_TRUE(CopyBatch().Copy(sources, firstToLockedLayer));
    EXPECT_THAT(LinesOn(layer), ElementsAre(1, 2, 2));
}

TEST_F(Editing, ABreakKeepsTheCopiesMadeSoFar) {
    const std::vector sources{AddLine(1).addr, AddLine(2).addr};
    CopyBatch batch({.interruptible = true});
    BreakSource::Time now;
    // The clock passes a full interval at each reading, so a poll is due each time, and the key
    // shows up once the batch holds a copy: 11 is made, 12 is not.
    const BreakSource user([&] { return batch.Copies().empty() ? Break::None : Break::EndKey; },
                           [&] { return now += BreakPollInterval; });

    EXPECT_FALSE(batch.Copy(sources, upByTen));
    EXPECT_THAT(LinesOn(layer), ElementsAre(1, 2, 11));
}

TEST_F(Editing, AHighlightTakesBackOnlyItsOwn) {
    const lgl_addr first = AddLine(1).addr;
    const Highlight outer;
    outer.Add(first);
    {
        const Highlight inner;
        inner.Add(first);
        inner.Add(AddLine(2).addr);
        EXPECT_EQ(ssLength(SelectionSet::Highlight), 2);
    }
    EXPECT_THAT(SsMembers(drawing, SelectionSet::Highlight), ElementsAre(first));
}

}  // namespace
}  // namespace zk::test
