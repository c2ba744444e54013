/*
 * Checks that the undo command takes back one journal step at a time. The fixture waits at a point
 * prompt whose F1 key starts the undo state, so each press is one undo.
 */
#include "engine/undo_step.h"
#include "engine/machine/state_id.h"

#include <gmock/gmock.h>

#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/support/figures.h"

namespace zk::test {
namespace {

using namespace testing;

class UndoStep : public CommandTest {
protected:
    UndoStep() {
        RegisterUndoStep();
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Ask(StateId::UndoSteps, Next::Return); }), {}, {}); });
    }
};

TEST_F(UndoStep, TakesBackTheLastStepAndNothingOfAnEmptyJournal) {
    Press(Key::F1);
    EXPECT_THAT(AllEntities(), IsEmpty());

    // The stop points bracket each line as a step of its own. The first press therefore removes
    // only the second line.
    drawing->Journal().PlaceStopPoint();
    Added(LineFigure({0, 0}, {10, 0}));
    drawing->Journal().PlaceStopPoint();
    Added(LineFigure({0, 5}, {10, 5}));
    drawing->Journal().PlaceStopPoint();
    Press(Key::F1);
    EXPECT_THAT(AllEntities(), SizeIs(1));
    Press(Key::F1);
    EXPECT_THAT(AllEntities(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
