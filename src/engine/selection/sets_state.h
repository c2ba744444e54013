// The command that shows, fills, empties, renames and activates the drawing's named selection sets.
#pragma once

#include "engine/selection/set_editor.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

class SelectionSetsState final : public Command {
    enum class Step { Main, Show, ChooseToEdit, Edit, Activate, ChooseToRename, Rename, Empty };

    Next Prompt() override;
    Next AskMain();
    Next AskSet(Menu menu, Msg prompt, const Action<int>& choose);
    Next AskName();
    Next AskToEmpty(int set);
    Next AskEntities();

    void Activate(int set);
    void FollowQuickCommand(Key key);
    void BackToMain();

    SetVars& sets_ = CurrentDrawing().Vars().sets;
    Step step_ = Step::Main;
    int chosen_ = 0;
    SetEditor editor_;
};

// Switches whether new entities join the active set, and says so. It cannot go on while no set is active.
void ToggleSetAppend(SetVars& sets);

}  // namespace zk
