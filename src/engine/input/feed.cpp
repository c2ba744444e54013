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
    if (kind == InputKind::Released) input.key = Key::AcceptTyped;
    return input;
}

void DeliverCode(Key key, CommandCode posted = CommandCode::None) {
    SnapCursor(CurrentDrawing());
    TInputRequestRec input = InputAtCursor(key, InputKind::Code);
    if (IsTool(posted)) input.postedCommand = ToolNumber(posted);
    CurrentMachine().Deliver(input);
}

// Any other state reads the buffer by itself. A key may close the drawing or activate another.
bool WaitsForBufferedKey() {
    if (!FindCurrentDrawing() || CurrentMachine().IsBusy() || !KeyBufferHasKeys()) return false;
    const StateId waiting = CurrentMachine().CurState();
    return waiting == StateId::GetPoint || (waiting == StateId::GetChar && !KeyBufferAtEnd());
}

void DrainKeyBuffer() {
    while (WaitsForBufferedKey()) DeliverCode(KeyBufferPop());
}

void Send(Key key, CommandCode posted) {
    if (!FindCurrentDrawing()) return;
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
    Send(Key::PostedCommand, code);
    for (const Key key : keys) FeedDrawInput(key, InputKind::Code);
}

Modifiers HeldModifiers() { return EngineHooks().heldModifiers ? EngineHooks().heldModifiers() : Modifiers{}; }

Activity& ActivityMode() {
    static Activity activity = Activity::Idle;
    return activity;
}

}  // namespace zk
