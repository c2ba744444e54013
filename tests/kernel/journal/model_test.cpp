// Random edits, undos, redos and roll-backs, judged against a plain model of the drawing.
#include "kernel/journal/address_changes.h"
#include "kernel/journal/journal.h"
#include "kernel/journal/random_editor.h"
#include "kernel/store/chains.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

// The editor changes the drawing and the model side by side, and each finished step stores a copy
// of the model with a fingerprint of the drawing. history[position] is the state the drawing
// should be in now; entries behind it are what Redo can still reach.
class RandomRun : public DrawingTest, public testing::WithParamInterface<int> {
protected:
    struct State {
        PlainDrawing model;
        std::size_t fingerprint;
    };

    RandomRun() {
        Journal().PlaceStopPoint();
        history.push_back({model, Fingerprint(drawing)});
    }

    TZKUndoBuf& Journal() { return drawing->Journal(); }
    int Below(int limit) { return static_cast<int>(random() % limit); }

    void EditSome() {
        Journal().RecordMarker("so that even a step that changes nothing is one");
        for (int edits = 1 + Below(6); edits > 0; --edits) editor.Edit();
    }

    // Entries that could have been redone are dropped before the new one is added. At position 3
    // of 8 entries, position becomes 4, the history shrinks to 4 entries, and the new state is
    // entry 4.
    void MakeStep() {
        EditSome();
        Journal().PlaceStopPoint();
        history.resize(++position);
        history.push_back({model, Fingerprint(drawing)});
    }

    // The transaction is never committed, so it rolls back on return. The model still holds the
    // abandoned edits then; the Check() that follows resets it from the history.
    void AbandonStep() {
        const Transaction transaction(drawing);
        EditSome();
        history.resize(position + 1);
    }

    // With the free blocks out of reach, what comes back must find new addresses.
    void WalkTo(int target, bool elsewhere) {
        while (position != target && !HasFailure()) {
            // Holding every free block during the walk forces new addresses. The chain is freed
            // before Check(), which would otherwise find blocks without an owner.
            const int free = Store().PageCount() * BlocksPerPage - Store().BlocksUsed();
            const lgl_addr held = AllocBlockChain(Store(), elsewhere ? free : 0).value();
            target < position ? Journal().Undo() : Journal().Redo();
            position += target < position ? -1 : 1;
            FreeBlockChain(Store(), held);
            Check();
        }
    }

    // A failed ASSERT leaves only this function, so the loops that call it test HasFailure()
    // themselves.
    void Check() {
        model = history.at(position).model;
        ASSERT_TRUE(IsSound(drawing)) << "at step " << position;
        ASSERT_EQ(ModelOf(drawing), model) << "at step " << position;
        ASSERT_EQ(Fingerprint(drawing), history[position].fingerprint) << "at step " << position;
        ASSERT_THAT(boxes.Texts(), testing::IsEmpty());
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    PlainDrawing model = ModelOf(drawing);
    // The editor keeps references to the model and the generator, so both must be declared before
    // it.
    RandomEditor editor{drawing, model, random};
    std::vector<State> history;
    int position = 0;
};

TEST_P(RandomRun, AgreesWithTheModelThroughUndoRedoAndReopening) {
    // Pages are subtracted because the store may grow during the run.
    const int blocksAtStart = Store().BlocksUsed() - Store().PageCount();

    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const int last = static_cast<int>(history.size()) - 1;
        switch (Below(10)) {
        case 0: WalkTo(std::max(0, position - Below(8)), Below(2)); break;
        case 1:
            WalkTo(std::max(0, position - Below(20)), Below(2));
            WalkTo(last, Below(2));
            break;
        case 2: AbandonStep(); break;
        default: MakeStep();
        }
        Check();
    }

    for (const bool elsewhere : {false, true}) {
        WalkTo(0, elsewhere);
        EXPECT_FALSE(Journal().GetUndoItem().enabled);
        EXPECT_EQ(Store().BlocksUsed() - Store().PageCount(), blocksAtStart);
        WalkTo(static_cast<int>(history.size()) - 1, elsewhere);
        EXPECT_FALSE(Journal().GetRedoItem().enabled);
    }
    EXPECT_THAT(Journal().AddressChanges().List(), testing::Not(testing::IsEmpty()));

    Reopen();
    Check();
}

// No model can say what undo should make of changes that it never saw. It may strand blocks, but breaks no chain.
TEST_P(RandomRun, SurvivesUnrecordedEditsBetweenTheSteps) {
    for (int round = 0; round < 400; ++round) {
        // Undo and Redo here change the drawing but not the model, and the editor finds entities
        // by their place in the model, so the two are matched anew each round.
        model = ModelOf(drawing);
        switch (Below(5)) {
        case 0:
            for (int steps = Below(6); steps > 0; --steps) Journal().Undo();
            break;
        case 1:
            for (int steps = Below(8); steps > 0; --steps) Journal().Redo();
            break;
        case 2: {
            const Unrecorded pause(drawing);
            editor.Edit();
            break;
        }
        default: EditSome(); Journal().PlaceStopPoint();
        }
        // Each also holds for an empty list, so a round without faults passes.
        ASSERT_THAT(StoreFaults(drawing), testing::Each(testing::HasSubstr("has no owner"))) << "in round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Range(1, 9));

}  // namespace
}  // namespace zk::test
