/*
 * Ties the engine to the kernel: it registers the states that the machine can start, fills in
 * hooks that lower layers call, and subscribes to events. From then on control arrives through
 * those callbacks: waiting for input prepares the cursor and the journal, dropped states clear
 * what a command left behind, and a failed command empties the key buffer.
 */
#include "engine/register.h"

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "engine/command_flags.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/key_buffer.h"
#include "engine/layers/ask_layer.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/prompts/char_state.h"
#include "engine/prompts/model/point3d.h"
#include "engine/prompts/model/polygon_input.h"
#include "engine/prompts/point_state.h"
#include "engine/selection/register.h"
#include "engine/status/input_field.h"
#include "engine/status/status_line.h"
#include "engine/undo_step.h"
#include "engine/values/states.h"
#include "kernel/journal/journal.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

void PrepareForInput(Drawing& drawing) {
    // Both the point and the raw position lose their height, so no z from an earlier input carries
    // over into the next.
    Cursor(drawing).point.z = Cursor(drawing).raw.z = 0;
    RefreshSnapSettings(drawing);
    drawing.Journal().PlaceStopPoint();
}

// Runs when states are dropped, so that the rubber band, its colour, the cursor ratio and the
// input field do not leak into the next command.
void ForgetCommand(Drawing& drawing) {
    ClearRubberBand();
    Rubber(drawing).colour.reset();
    Cursor(drawing).ratio.reset();
    Flags(drawing).inputFlag = true;
    HideInputField();
}

void EndTyping(const LineWrite& write) {
    // Writes to other lines leave the input field standing.
    if (write.line != TextLine::Message) return;
    HideInputField();
    ShownMessageGlyph().Set(MessageGlyph::Information);
}

// Carrying something around is no gesture: each placing is a step of its own.
bool GestureRunning() {
    // The query may come while no drawing is open, so this is tested before the rubber band is
    // read.
    if (!FindCurrentDrawing()) return false;
    const RubberBand& band = Rubber();
    const bool movesSelection = band.Mode() == DragMode::MoveSelection || band.Mode() == DragMode::RotateSelection;
    // A line counts whatever the mode. A drag counts only if it neither carries something nor
    // moves or rotates the selection.
    return band.line || (band.drag && !band.IsCarrying() && !movesSelection);
}

}  // namespace

void RegisterEngine() {
    RegisterState<GetCharState, GetCharArgs>(StateId::GetChar);
    RegisterState<GetPointState, TGetPointArgs>(StateId::GetPoint);
    RegisterValueStates();
    RegisterSelection();
    RegisterLayerMenu();
    RegisterPolylineInput();
    RegisterPoint3d();
    RegisterPolygonInput();
    RegisterUndoStep();

    ConnectStatusLine();
    Hooks().gestureRunning = GestureRunning;
    Hooks().inputFieldShown = [] { return ShownInputField().visible; };
    Hooks().menuTitle = GetMenuLevelText;
    SetMessagesOffQuery([] { return FindCurrentDrawing() && Flags().messagesOff; });

    static const LineObserver messageLine(EndTyping);
    // Static, because plain locals would be destroyed when the function returns. The closing
    // handler unwinds the machine of the drawing it is given, which need not be the current one.
    static const Subscription subscriptions[] = {
        Events().waitingForInput.Listen(PrepareForInput),
        Events().drawingActivated.Listen([](Drawing*) { KeyBufferClear(); }),
        Events().drawingClosing.Listen([](Drawing& drawing) { drawing.Get<Machine>().Unwind(); }),
        OnMachine().stateRan.Listen(StateContextToolbar),
        OnMachine().statesDropped.Listen(ForgetCommand),
        OnMachine().commandFailed.Listen([](Drawing&, const std::exception&) { KeyBufferClear(); }),
        LabelTextChanged().Listen(RelabelShownKeys),
    };
}

}  // namespace zk
