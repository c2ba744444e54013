/*
 * Exercises the selection sets of a drawing by adding, deleting, walking, moving, undoing and
 * highlighting. Membership is kept twice, as a bit in the stored entity and as an entry in the
 * set's chain of blocks, and the tests check that the two agree. Lines made by the fixture go into
 * a set, after which the block count, the listing order or the stored bit is looked at. The undo
 * tests depend on their stop points, since these bound what one undo takes back.
 */
#include "kernel/model/selection/sets.h"

#include <random>

#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/records/hooks.h"
#include "kernel/store/entity_fields.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using testing::ElementsAre;

// The number serves both as the index into the store's set heads and as the bit position in an
// entity's selection bits, here 1 << 3 = 8.
constexpr SelectionSet Set{3};

class SetsTest : public test::DrawingTest {
protected:
    static std::vector<TEntityRec> AddLines(int count) {
        std::vector<TEntityRec> lines(count, InitEntity(EntityKind::Line));
        // Taken by reference, so that the returned records carry the addresses that the tests use.
        for (TEntityRec& line : lines) ent_add(line);
        return lines;
    }
};

TEST_F(SetsTest, FillsBlocksOfSevenAndFreesThemWhenEmpty) {
    std::vector<TEntityRec> lines = AddLines(8);
    const SelectionSetHead& head = Store().heads.sets[3];
    const int before = Store().BlocksUsed();
    for (TEntityRec& line : lines) ssAdd(Set, line);
    // Eight members take two blocks, seven entries in the first and one in the last; filled counts
    // the last block alone.
    EXPECT_TRUE(head.count == 8 && head.filled == 1 && Store().BlocksUsed() == before + 2);

    EXPECT_TRUE(ssDel(Set, lines[7]));
    EXPECT_FALSE(ssDel(Set, lines[7]));
    // Without the eighth member the last block is empty and is freed at once, which leaves one
    // full block as both first and last.
    EXPECT_TRUE(head.filled == 7 && head.first == head.last && Store().BlocksUsed() == before + 1);

    ssClear(Set);
    EXPECT_FALSE(ssMember(Set, GetEntityOrFail(lines[0].addr)));
    EXPECT_EQ(Store().BlocksUsed(), before);
}

TEST_F(SetsTest, AgreesWithAPlainListWhateverTheRecordsClaim) {
    const std::vector<lgl_addr> all = (AddLines(40), Entities(drawing).Addresses());
    DbLockLayer(drawing, Vars().layers.current);
    std::vector<lgl_addr> expected;
    std::mt19937 random(1);
    for (int step = 0; step < 2000; ++step) {
        if (step % 500 == 499) Reopen();
        TEntityRec ent = GetEntityOrFail(all[random() % all.size()]);
        // Random bits in the record must not sway the result, because membership is decided by
        // what the store holds.
        ent.selectionBits = random();
        if (random() % 2 == 0) {
            ASSERT_TRUE(ssAdd(Set, ent));
            // Adding a member again succeeds but neither repeats nor moves it, so the plain list
            // grows on a first add only.
            if (std::ranges::count(expected, ent.addr) == 0) expected.push_back(ent.addr);
        } else {
            ASSERT_EQ(ssDel(Set, ent), std::erase(expected, ent.addr) == 1);
        }
        // Order is compared too: deleting the second of three members must leave the first and
        // third in their old order.
        ASSERT_EQ(Entities(drawing, Set).Addresses(), expected);
    }
    EXPECT_TRUE(test::IsSound(drawing));
}

TEST_F(SetsTest, AWalkSurvivesTheReuseOfItsBlocks) {
    for (TEntityRec& line : AddLines(20)) ssAdd(Set, line);
    SetIterator position;
    for (lgl_addr at = SsIterFirst(drawing, Set, position); at; at = SsIterNext(drawing, position)) {
        TEntityRec line = GetEntityOrFail(at);
        // Deleting frees blocks under the walk and the new line may take them over, so the
        // position cannot rely on the block it last read.
        ssDel(Set, line);
        AddLines(1);
    }
    EXPECT_EQ(ssLength(Set), 0);
}

TEST_F(SetsTest, MovesMembersAndReportsABitWithoutAListing) {
    std::vector<TEntityRec> lines = AddLines(2);
    ssAdd(Set, lines[0]);
    EXPECT_TRUE(SsCopyMembers(drawing, Set, SelectionSet::Scratch, MemberTransfer::Move));
    EXPECT_EQ(ssLength(Set), 0);
    EXPECT_TRUE(ssDelAll(lines[0]));

    // Sets the bit with no entry in the listing. The delete then finds the two at odds and raises
    // an error instead of returning false.
    stored::SelectionBits.Set(Store(), lines[1].addr, 1 << 3);
    EXPECT_THAT([&] { ssDel(Set, lines[1]); }, RaisesDbError(DbError::NotInSelectionSet));
}

TEST_F(SetsTest, UndoRestoresOnlyTrackedSets) {
    TEntityRec line = AddLines(1)[0];
    // Keeps the creation of the line out of the step that is undone.
    drawing->Journal().PlaceStopPoint();
    ssAdd(Set, line);
    ssAdd(SelectionSet::Scratch, line);
    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    EXPECT_TRUE(ssLength(Set) == 0 && ssLength(SelectionSet::Scratch) == 1);
    drawing->Journal().Redo();
    EXPECT_THAT(SsMembers(drawing, Set), ElementsAre(line.addr));
}

// A set's change is recorded from the store alone: what a record holds unwritten stays out of it, and an entity that is
// erased from a tracked set comes back into it.
TEST_F(SetsTest, UndoOfASetChangeKeepsToWhatIsStored) {
    TEntityRec line = AddLines(1)[0];
    const int colour = line.colour;
    drawing->Journal().PlaceStopPoint();
    line.colour = colour + 1;  // never written
    ssAdd(Set, line);
    drawing->Journal().PlaceStopPoint();
    const auto stored = [&] { return DbGetEntityOrFail(drawing, line.addr); };
    drawing->Journal().Undo();
    EXPECT_TRUE(ssLength(Set) == 0 && !ssMember(Set, stored()) && stored().colour == colour);
    drawing->Journal().Redo();
    EXPECT_TRUE(ssMember(Set, stored()) && stored().colour == colour);

    TEntityRec erased = stored();
    ent_del(erased);
    drawing->Journal().PlaceStopPoint();
    EXPECT_EQ(ssLength(Set), 0);
    drawing->Journal().Undo();
    EXPECT_THAT(SsMembers(drawing, Set), ElementsAre(line.addr));
    EXPECT_TRUE(ssMember(Set, stored()));
    drawing->Journal().Redo();
    EXPECT_EQ(ssLength(Set), 0);
}

TEST_F(SetsTest, HighlightingErasesOneLookAndDrawsTheOther) {
    std::vector<std::string> painted;
    const Override paint(Hooks().paintEntity, [&](const TEntityRec&, Painting how) {
        painted.push_back(std::string(how.erase ? "erase " : "draw ") + (how.highlighted ? "lit" : "plain"));
    });
    TEntityRec line = AddLines(1)[0];

    hi_lite(true, line, {.redraw = false});
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 1);
    hi_lite(false, line, {.keepInSet = false, .redraw = false});
    unhilite_all();
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);

    TLayerRec layer = CurrentLayerRec();
    layer.on = false;
    lyr_put(layer);
    hi_lite(true, line);
    // The list holds the paints of all four calls in order, including the one made after the layer
    // was switched off, so an extra paint anywhere fails.
    EXPECT_THAT(painted, ElementsAre("erase plain", "draw lit", "erase lit", "erase lit", "draw plain"));
}

TEST_F(SetsTest, UnhighlightingEmptiesTheSetThatItWalks) {
    int painted = 0;
    const Override paint(Hooks().paintEntity, [&](const TEntityRec&, Painting) { ++painted; });
    for (TEntityRec& line : AddLines(3)) hi_lite(true, line, {.redraw = false});
    // Highlighting has painted as well, so the count restarts here and 3 means one paint for each
    // line.
    painted = 0;

    unhilite_all(*drawing, {.redraw = false});
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
    EXPECT_EQ(painted, 3);
}

}  // namespace
}  // namespace zk
