/*
 * Undoes one journal step as soon as the state is entered, then returns at once.
 */
#include "engine/undo_step.h"

#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/journal/journal.h"
#include "kernel/records/drawing.h"

namespace zk {
namespace {

// An empty journal takes nothing back.
class UndoStepState final : public State {
    Next Enter() override {
        CurrentDrawing().Journal().Undo();
        return Next::Return();
    }
    // Only returns, so that being resumed does not undo a second step.
    Next Resume() override { return Next::Return(); }
};

}  // namespace

void RegisterUndoStep() { RegisterState<UndoStepState>(StateId::UndoSteps); }

}  // namespace zk
