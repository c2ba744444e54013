/*
 * Gathers entities in the highlight set and then runs cut or copy on them. Prompt is the hub: it
 * asks for entities until a key or a posted command reaches Choose, which either runs the command
 * or leaves it in pending_ so that the next Prompt asks for the reference point. The reference
 * lives in a shared static, so it outlasts this state.
 */
#include "engine/selection/clipboard_selection.h"

#include "base/text/lines.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

Point CentreOfGathered() {
    TModeRec gathered = mode_init();
    mode_ss(gathered, SelectionSet::Highlight);
    return extents_mode(gathered).Centre();
}

}  // namespace

ClipboardReference& TheClipboardReference() {
    static ClipboardReference reference;
    return reference;
}

ClipboardSelectionState::ClipboardSelectionState(const ClipboardSelectArgs& args) {
    // Point and base height start afresh, but wanted is left alone, so the user's switch carries
    // over from one selection to the next.
    reference_.point = {};
    reference_.baseZ.reset();
    editor_.Open(SelectionSet::Highlight);
    if (args.selectAll) editor_.AddEverything();
}

Next ClipboardSelectionState::Prompt() {
    if (pending_) return AskReferencePoint();

    Menu menu = editor_.Keys();
    if (editor_.adding) AddClipboardKeys(menu);
    menu.On(Key::PostedCommand, [this] { return OnPostedCommand(); });
    return editor_.AskEntities(menu.Exit(), msg::PutOnClipboard);
}

void ClipboardSelectionState::AddClipboardKeys(Menu& menu) {
    menu.Toggle(Key::ShiftF1, lbl::MaterialFromLayer, CurrentVars().symbols.materialFromLayer, msg::MaterialFromLayerOn,
                msg::MaterialFromLayerOff)
        .Toggle(Key::ShiftF2, lbl::ReferencePoint, reference_.wanted, msg::ReferencePointOn, msg::ReferencePointOff);
    if (reference_.wanted) {
        menu.Toggle(Key::ShiftF3, lbl::BaseAtCentre, CurrentVars().clipboard.baseAtCentre, msg::BaseAtCentreOn,
                    msg::BaseAtCentreOff);
    }
    // Cut and copy get their keys only once something is gathered.
    if (ssLength(SelectionSet::Highlight) > 0) {
        menu.Act(Key::ShiftF4, lbl::ClipboardCut, [this] { return Choose(tool::Cut); })
            .Act(Key::ShiftF5, lbl::ClipboardCopy, [this] { return Choose(tool::ClipboardCopy); });
    }
}

std::optional<Next> ClipboardSelectionState::OnPostedCommand() {
    // Posted cut and copy take the same path as the keys, reference point included; other commands
    // run as quick commands.
    const CommandCode command = ToolOf(CurrentMachine().Input().postedCommand);
    return command == tool::Cut || command == tool::ClipboardCopy ? Choose(command)
                                                                  : RunQuickCommand(Key::PostedCommand);
}

std::optional<Next> ClipboardSelectionState::Choose(CommandCode command) {
    if (reference_.wanted && !CurrentVars().clipboard.baseAtCentre) {
        // Returning no Next leads back to Prompt, which sees pending_ and asks for the point.
        pending_ = command;
        return std::nullopt;
    }
    if (reference_.wanted) {
        reference_.point = CentreOfGathered();
        // Only the centre brings a base height with it; a picked point leaves baseZ empty.
        reference_.baseZ = CurrentVars().z.base;
    }
    return Run(command);
}

Next ClipboardSelectionState::AskReferencePoint() {
    wrterri(msg::SelectReferencePoint);
    // Leaving the question clears pending_, so Prompt goes back to gathering instead of asking for
    // the point again.
    return AskPoint(Menu().Exit([this] { pending_.reset(); }), msg::SelectReferencePoint, [this](Point p) {
        reference_.point = p;
        return Run(*pending_);
    });
}

Next ClipboardSelectionState::Run(CommandCode command) {
    // Wanted reads false while the command runs, as the point is settled by now. The override is a
    // member because a local one would end before the command starts.
    pointKnown_.emplace(reference_.wanted, false);
    return Ask(StateId::ToolCommand, command, [](CommandCode) { return Next::Return(); });
}

}  // namespace zk
