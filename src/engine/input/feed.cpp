/*
 * Turns keys, clicks and command codes into input records at the cursor and delivers them to the
 * current machine. Codes sent by Send and events of the drawing window are followed by the
 * buffered keys, for as long as the machine waits for them. A tool travels as Key::PostedCommand
 * with its number beside it.
 */
#include "engine/input/feed.h"

#include "engine/cursor/cursor.h"
#include "engine/hooks.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/status/coordinates.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/views/view.h"

namespace zk {
namespace {

TInputRequestRec InputAtCursor(Key key, InputKind kind) {
    TInputRequestRec input{.kind = kind, .point = Cursor().point, .held = HeldModifiers()};
    if (input.IsKey()) input.key = key;
    // Comes after the line above so that a release carries AcceptTyped whatever key was passed in.
    if (kind == InputKind::Released) input.key = Key::AcceptTyped;
    return input;
}

void DeliverCode(Key key, CommandCode posted = CommandCode::None) {
    // Snapping comes first because InputAtCursor reads the cursor's point.
    SnapCursor(CurrentDrawing());
    TInputRequestRec input = InputAtCursor(key, InputKind::Code);
    if (IsTool(posted)) input.postedCommand = ToolNumber(posted);
    CurrentMachine().Deliver(input);
}

// Any other state reads the buffer by itself. A key may close the drawing or activate another.
bool WaitsForBufferedKey() {
    if (!FindCurrentDrawing() || CurrentMachine().IsBusy() || !KeyBufferHasKeys()) return false;
    // At a GetChar prompt the buffer must not be at its end; a GetPoint prompt takes whatever key
    // is there.
    const StateId waiting = CurrentMachine().CurState();
    return waiting == StateId::GetPoint || (waiting == StateId::GetChar && !KeyBufferAtEnd());
}

void DrainKeyBuffer() {
    while (WaitsForBufferedKey()) DeliverCode(KeyBufferPop());
}

// The keys that were down when a key, item or button began the work in progress.
Modifiers& ShortcutKeys() {
    static Modifiers held;
    return held;
}

void Send(Key key, CommandCode posted) {
    if (!FindCurrentDrawing()) return;
    // Recorded before the delivery, so that SwitchKeys can already discount these keys while the
    // command runs.
    ShortcutKeys() = HeldModifiers();
    const Override delivering(ActivityMode(), Activity::DeliveringKey);
    DeliverCode(key, posted);
    DrainKeyBuffer();
}

}  // namespace

void FeedDrawInput(Key key, InputKind kind) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || numlayer(*drawing) == 0) return;

    Cursor(*drawing).source = PointSource::Pointer;
    RefreshErrLine(*drawing);
    CurrentMachine().Deliver(InputAtCursor(key, kind));
    DrainKeyBuffer();
}

void SendMenuKey(Key key) { Send(key, CommandCode::None); }

void SendCommand(CommandCode code) { IsTool(code) ? PostCommand(code) : SendMenuKey(KeyOf(code)); }

void DeliverKey(Key key) {
    if (FindCurrentDrawing()) DeliverCode(key);
}

void PostCommandKeys(CommandCode code, std::span<const Key> keys) {
    if (!IsTool(code) || !FindCurrentDrawing() || CurrentDrawing().Get<PlotState>().inProgress) return;
    // Send also drains the key buffer, so keys buffered there come before the ones given here.
    Send(Key::PostedCommand, code);
    for (const Key key : keys) FeedDrawInput(key, InputKind::Code);
}

Modifiers HeldModifiers() { return EngineHooks().heldModifiers ? EngineHooks().heldModifiers() : Modifiers{}; }

Modifiers SwitchKeys() {
    const Modifiers held = HeldModifiers();
    Modifiers& shortcut = ShortcutKeys();
    // After Ctrl+V the shortcut's ctrl is true and the result's false. A call made while Ctrl is
    // up clears the shortcut's, and the next press then counts. The release is noticed only by
    // such a call.
    shortcut = {
        .shift = shortcut.shift && held.shift, .ctrl = shortcut.ctrl && held.ctrl, .alt = shortcut.alt && held.alt};
    return {
        .shift = held.shift && !shortcut.shift, .ctrl = held.ctrl && !shortcut.ctrl, .alt = held.alt && !shortcut.alt};
}

Activity& ActivityMode() {
    static Activity activity = Activity::Idle;
    return activity;
}

}  // namespace zk
