/*
 * Turns a mouse button and the held modifiers into a Click: the kind of input, what the window
 * does first, and a key. ClickContext::Of gathers the state of the drawing and the preferences
 * beforehand, and MeaningOf then decides from its arguments alone.
 */
#include "drawwindow/mouse_buttons.h"

#include "base/settings/preferences.h"
#include "engine/command_flags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/status/input_field.h"

namespace zk {
namespace {

using enum InputKind;
using Effect = Click::Effect;

Click LeftClick(Modifiers held, const ClickContext& context) {
    const bool shift = held.shift && !context.mirroring, ctrl = held.ctrl && !context.mirroring;
    // Reads the raw modifiers, so a pan can start even while mirroring hides Shift and Ctrl from
    // the tests below.
    if (held.ctrl && held.alt && !context.typing) return {NoPick, Effect::StartPan};
    if (ctrl && shift) return {context.typing ? NoPick : SnapAndStay};
    // Shift during a selection passes this test and ends as a plain click.
    if (shift && !context.selecting) {
        if (!context.typing) return {SnapPick};
        return {context.fieldShown && context.shiftForImpliedMatch ? Released : NoPick};
    }
    if (ctrl) return {NoPick, context.typing ? Effect::None : Effect::SetReferencePoint};
    // With a field shown, the preference decides whether the plain click or the one with Shift
    // gives Released.
    return {context.fieldShown && !context.shiftForImpliedMatch ? Released : Pick};
}

Click RightClick(Modifiers held) {
    return held.ctrl ? Click{ContextPick, Effect::HighlightLink} : Click{Code, Effect::None, Key::ShiftF10};
}

Click MiddleClick(Modifiers held, const ClickContext& context) {
    if (context.typing) return {NoPick};
    if (held.ctrl && !context.mirroring) return {SnapAndStay};
    if (held.shift && !context.mirroring) return {LockedSnapPick, Effect::OpenSnapPopup};
    return {SnapPick};
}

}  // namespace

ClickContext ClickContext::Of(Drawing& drawing) {
    return {.typing = drawing.Get<Machine>().CurState() == StateId::GetChar,
            .fieldShown = ShownInputField().visible,
            .selecting = Flags(drawing).pickInputActive,
            .mirroring = IsDistanceDragMode(drawing),
            .shiftForImpliedMatch = Prefs().shiftForImpliedMatch};
}

Click MeaningOf(MouseButton button, Modifiers held, const ClickContext& context) {
    if (button == MouseButton::Left) return LeftClick(held, context);
    return button == MouseButton::Right ? RightClick(held) : MiddleClick(held, context);
}

}  // namespace zk
