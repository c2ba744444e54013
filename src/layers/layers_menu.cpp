// The menu from which all work on layers is reached.
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/layers/ask_layer.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_key.h"
#include "engine/selection/messages.h"
#include "engine/status/status_line.h"
#include "engine/values/messages.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/names.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_commands.h"
#include "layers/layer_edits.h"
#include "layers/layer_files.h"
#include "layers/messages.h"
#include "layers/register.h"
#include "layers/ui/layer_manager_window.h"
#include "layers/xrefs/register.h"

namespace zk {
namespace {

// Writes back every layer, on or off, before the chosen one becomes current, and calls for one
// display update at the end. With three layers and the second one chosen, the first and third go
// off and the second goes on.
void ShowAlone(lgl_addr chosen) {
    // The loop variable is a copy, so a change reaches the drawing only through lyr_put.
    for (TLayerRec layer : Layers()) {
        layer.on = layer.addr == chosen;
        lyr_put(layer);
    }
    SetCurrentLayer(chosen, {.refreshManager = true});
    UpdateDisplay(CurrentDrawing(), UpdateList, RecordUndo::Yes);
}

void ToggleLock(lgl_addr address) {
    TLayerRec layer = GetLayerChecked(CurrentDrawing(), address);
    // Taken from the old state before that is overwritten, because it also picks the message
    // below.
    const bool lock = layer.lock == LayerLock::Unlocked;
    layer.lock = lock ? LayerLock::Locked : LayerLock::Unlocked;
    lyr_put(layer);
    WrtReport(GetFullLayerName(layer) + GetMsg(lock ? msg::LayerNowLocked : msg::LayerNowUnlocked));
    wrtlyr();
}

Next AskAllOn() {
    wrtlvli(lbl::AllOn);
    return AskAnswer(msg::ReallySwitchAllOn, [](bool sure) {
        // A no leaves all layers as they are.
        if (!sure) return;
        const BusyCursor busy;
        for (const TLayerRec& layer : Layers()) SwitchLayer(layer.addr, true);
    });
}

// Gives no next state when the current layer may not be changed, so the reading state is not
// started for a layer that could not take the file's contents.
std::optional<Next> ReadLayerFile() {
    if (!MayChangeLayer(CurrentDrawing(), CurrentLayerRec().addr)) return std::nullopt;
    return Next::Start(StateId::ReadLayerFile);
}

// One command with three prompts, picked by step_. F4 and F5 only set step_, and the next call of
// Prompt then asks for a layer. The callback handed to AskLayer sets step_ back to Menu; without
// it the same question would come again.
class LayersMenuState final : public Command {
    enum class Step { Menu, ActiveOnly, Lock };

    Next Prompt() override {
        switch (step_) {
        case Step::ActiveOnly: return AskLayers(lbl::ActiveLayerOnly, msg::LayerToShowAlone, ShowAlone);
        case Step::Lock: return AskLayers(lbl::LockLayer, msg::LayerToLock, ToggleLock);
        case Step::Menu: return AskKey(Options(), msg::ChooseLayerAction);
        }
        return Next::Return();
    }

    // Both layer questions come through here and share place_, which is a member and so outlives a
    // single prompt. `work` receives the address of the layer that was picked.
    Next AskLayers(Label title, Msg purpose, Action<lgl_addr> work) {
        wrtlvli(title);
        return AskLayer(place_, purpose, std::move(work), [this] { step_ = Step::Menu; });
    }

    Menu Options() {
        // Taken by reference so that the toggle works on the drawing's own setting and not on a
        // copy.
        bool& redraw = CurrentDrawing().Vars().layers.redrawOnSwitch;
        return Menu(lbl::Layers)
            .Start(Key::F1, lbl::LayerOnOff, StateId::LayerOnOff)
            .Act(Key::F2, lbl::AllOn, AskAllOn)
            .Start(Key::F3, lbl::ActiveLayer, StateId::SetActiveLayer)
            .Act(Key::F4, lbl::ActiveLayerOnly, [this] { step_ = Step::ActiveOnly; })
            .Act(Key::F5, lbl::LockLayer, [this] { step_ = Step::Lock; })
            .Start(Key::F6, lbl::RenameLayer, StateId::RenameLayer)
            .Start(Key::F7, lbl::Colour, StateId::LayerColour)
            .Start(Key::F9, lbl::NewLayers, StateId::NewLayers)
            .Start(Key::F10, lbl::ClearLayer, StateId::ClearLayer)
            .Start(Key::ShiftF1, lbl::DeleteLayer, StateId::DeleteLayer)
            .Start(Key::ShiftF3, lbl::WriteLayerFile, StateId::WriteLayerFile)
            .Act(Key::ShiftF4, lbl::ReadLayerFile, ReadLayerFile)
            .Start(Key::ShiftF5, lbl::LayerSets, StateId::LayerSets)
            .Start(Key::ShiftF6, lbl::ViewEachLayer, StateId::ViewLayers)
            .Start(Key::ShiftF7, lbl::ViewLayerFile, StateId::ViewLayerFile)
            .Act(Key::ShiftF8, lbl::LayerManager, [] { ShowLayerManager(CurrentDrawing()); })
            .Toggle(Key::ShiftF9, lbl::RedrawOnSwitch, redraw, msg::RedrawOnSwitchOn, msg::RedrawOnSwitchOff)
            .Exit();
    }

    Step step_ = Step::Menu;
    LayerMenuPlace place_;
};

}  // namespace

// The menu names the other commands only by their StateId, so their states have to be registered
// as well before its keys can lead anywhere.
void RegisterLayers() {
    RegisterState<LayersMenuState>(StateId::Layers);
    RegisterLayerCommands();
    RegisterLayerFiles();
    RegisterXRefCommands();
}

}  // namespace zk
