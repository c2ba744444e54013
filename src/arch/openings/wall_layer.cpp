/*
 * Keeps the option of searching one layer for walls, held in the drawing's opening variables, in
 * step with the state of that layer. Switching the option on and a refused first point do not
 * prompt by themselves: they leave a value in question_, which PendingQuestion takes out and turns
 * into a prompt. A command therefore has to call PendingQuestion after a key, and after
 * ReadyForPoint has returned false.
 */
#include "arch/openings/wall_layer.h"

#include "arch/openings/messages.h"
#include "base/text/lines.h"
#include "engine/prompts/ask_answer.h"
#include "kernel/model/layers/names.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_edits.h"
#include "layers/messages.h"

namespace zk {

// A layer that cannot be found gives false, like one that is off, and leaves the name untouched.
bool WallLayerIsOn(Drawing& drawing, std::string* name) {
    const OpeningVars& vars = drawing.Vars().openings;
    if (!vars.onWallLayer) return true;
    const std::optional<TLayerRec> layer = DbGetLayer(drawing, vars.wallLayer);
    if (!layer) return false;
    if (name) *name = GetFullLayerName(*layer);
    return layer->on;
}

void AnswerWallLayerOn(Drawing& drawing, bool answer) {
    OpeningVars& vars = drawing.Vars().openings;
    if (!answer) {
        vars.onWallLayer = false;
        return WrtReport(msg::WallLayerDropped);
    }
    const std::optional<TLayerRec> layer = DbGetLayer(drawing, vars.wallLayer);
    // By the time of the answer the layer may be gone or already on; then nothing is switched or
    // reported.
    if (!layer || layer->on) return;
    SwitchLayer(layer->addr, true);
    WrtReport(GetFullLayerName(*layer) + GetMsg(msg::LayerNowOn));
}

void WallLayerChoice::AddKeys(Menu& menu, Key onLayer, Key allLayers) {
    Drawing& drawing = CurrentDrawing();
    OpeningVars& vars = drawing.Vars().openings;
    menu.Act(
        onLayer, lbl::OnWallLayer,
        [this, &drawing, &vars] {
            // Tested when the key is pressed, through a reference, so the drawing must outlive the
            // menu.
            if (vars.onWallLayer) {
                vars.onWallLayer = false;
                return WrtReport(vars.allLayers ? msg::AllLayersSearched : msg::CurrentLayerSearched);
            }
            SwitchOn(drawing);
        },
        SwitchLook(vars.onWallLayer));
    // The option overrules this choice, so its key is there only while the option is off.
    if (!vars.onWallLayer) {
        menu.Toggle(allLayers, lbl::AllLayers, vars.allLayers, msg::AllLayersSearched, msg::CurrentLayerSearched);
    }
}

// The current layer stands in for a wall layer that cannot be used.
void WallLayerChoice::SwitchOn(Drawing& drawing) {
    OpeningVars& vars = drawing.Vars().openings;
    vars.onWallLayer = true;
    std::optional<TLayerRec> layer = DbGetLayer(drawing, vars.wallLayer);
    if (!layer || !layer->on) {
        vars.wallLayer = drawing.Vars().layers.current;
        layer = DbGetLayer(drawing, vars.wallLayer);
    }
    if (layer) WrtReport(GetMsg(msg::WallLayerIs) + GetFullLayerName(*layer));
    question_ = Question::PickLayer;
}

std::optional<Next> WallLayerChoice::PendingQuestion() {
    Drawing& drawing = CurrentDrawing();
    OpeningVars& vars = drawing.Vars().openings;
    // Cleared before it is asked, so that a question comes up once unless a callback sets it
    // again.
    switch (std::exchange(question_, Question::None)) {
    case Question::None: return std::nullopt;
    case Question::PickLayer:
        return AskLayer(
            place_, msg::WallLayerToChoose,
            [this, &drawing, &vars](lgl_addr picked) -> std::optional<Next> {
                const std::optional<TLayerRec> layer = DbGetLayer(drawing, picked);
                // A picked layer that is off gives way to the current one and the question is
                // repeated; one that cannot be found gives way without a further question.
                vars.wallLayer = layer && layer->on ? picked : drawing.Vars().layers.current;
                if (layer && !layer->on) {
                    wrterri(msg::WallLayerIsOff);
                    question_ = Question::PickLayer;
                }
                return std::nullopt;
            },
            [] { return std::optional<Next>{}; });
    case Question::TurnOn: {
        std::string name;
        WallLayerIsOn(drawing, &name);
        wrterr(GetMsg(msg::WallLayerNamed) + name + GetMsg(msg::WallLayerOffQuestion));
        return AskAnswer(msg::TurnWallLayerOn, [&drawing](bool yes) { AnswerWallLayerOn(drawing, yes); });
    }
    }
    return std::nullopt;
}

bool WallLayerChoice::ReadyForPoint(Drawing& drawing) {
    OpeningVars& vars = drawing.Vars().openings;
    if (!vars.onWallLayer) return true;
    // Looked up first, because WallLayerIsOn is false for a missing layer too, and the user would
    // be asked to turn on a layer that is not there.
    if (!DbGetLayer(drawing, vars.wallLayer)) {
        wrterri(msg::WallLayerGone);
        vars.onWallLayer = false;
        return true;
    }
    if (WallLayerIsOn(drawing)) return true;
    question_ = Question::TurnOn;
    return false;
}

}  // namespace zk
