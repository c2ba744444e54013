// Gathering entities in SelectionSet::Highlight, and then cutting or copying them.
#pragma once

#include "engine/input/command_code.h"
#include "engine/machine/state_id.h"
#include "engine/selection/set_editor.h"

namespace zk {

// The point by which the next cut or copy will be pasted.
struct ClipboardReference {
    bool wanted = false;  // the user is still to be asked for it
    Point point;
    std::optional<double> baseZ;  // the drawing's, when the point is the centre of the selection
};

ClipboardReference& TheClipboardReference();

// The record that makes StateId::SelectionSets select for the clipboard. Without one it serves the named sets.
struct ClipboardSelectArgs {
    bool selectAll = false;
};

inline Next SelectForClipboard(ClipboardSelectArgs args = {}) { return Ask(StateId::SelectionSets, args); }

class ClipboardSelectionState final : public Command {
public:
    explicit ClipboardSelectionState(const ClipboardSelectArgs& args);

private:
    Next Prompt() override;
    void AddClipboardKeys(Menu& menu);
    std::optional<Next> OnPostedCommand();
    Next AskReferencePoint();
    std::optional<Next> Choose(CommandCode command);
    Next Run(CommandCode command);

    ClipboardReference& reference_ = TheClipboardReference();
    SetEditor editor_;
    std::optional<CommandCode> pending_;        // while its reference point is asked for
    std::optional<Override<bool>> pointKnown_;  // while it runs
};

}  // namespace zk
