/*
 * Runs the layer commands as states that ask a question and do the work in the answer's callback;
 * only the dropping of a layer asks nothing. Commands that work on a chosen layer share a base
 * whose Prompt asks for the layer and hands it to WorkOn: when that yields nothing, Prompt runs
 * again, and when it yields a Next, control goes there. Clearing and deleting put a yes-or-no
 * question in between. The current layer is neither switched off nor deleted here; another has to
 * become current first.
 */
#include "layers/layer_commands.h"
#include "engine/machine/state_id.h"
#include "text/messages.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "engine/layers/ask_layer.h"
#include "engine/layers/layer_mask.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_number.h"
#include "engine/status/status_line.h"
#include "engine/values/messages.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_edits.h"
#include "layers/messages.h"

namespace zk {
namespace {

// Four digits let a count go up to 9999.
constexpr int LayerCountDigits = 4;

bool IsCurrent(lgl_addr layer) { return layer == CurrentDrawing().Vars().layers.current; }
std::string NameOf(lgl_addr layer) { return std::string(Trim(GetLayerNameAt(CurrentDrawing(), layer))); }

// A "no" yields nothing, so the command goes back to asking for a layer. The layer's name stands
// between the two parts of the question.
Next Confirm(Msg question, lgl_addr layer, Action<> yes) {
    return AskAnswer(GetMsg(question) + NameOf(layer) + GetMsg(msg::AfterNameInQuestion),
                     [yes](bool sure) { return sure ? yes() : std::nullopt; });
}

// Asks for one layer after another, until Exit.
class LayerCommand : public Command {
protected:
    // The layer mask is shown once, as the command starts, and not again at each prompt.
    LayerCommand(Label title, Msg purpose) : title_(title), purpose_(purpose) { ShowLayerMask(); }

    Next Prompt() override {
        wrtlvli(title_);
        return AskLayer(place_, purpose_, [this](lgl_addr layer) { return WorkOn(layer); });
    }

    // Returning nothing asks for the next layer; returning a Next leaves this question for that
    // one.
    virtual std::optional<Next> WorkOn(lgl_addr layer) = 0;

private:
    Label title_;
    Msg purpose_;
    // Kept by the command, not by a single question, so that it lasts from one prompt to the next.
    LayerMenuPlace place_;
};

class LayerOnOffState final : public LayerCommand {
public:
    LayerOnOffState() : LayerCommand(lbl::LayerOnOff, msg::LayerToSwitch) {}

private:
    std::optional<Next> WorkOn(lgl_addr layer) override {
        const bool on = !LayerIsOn(layer);
        std::string report = NameOf(layer) + GetMsg(on ? msg::LayerNowOn : msg::LayerNowOff);
        // The current layer must stay on, so another one that is on takes over first. If there is
        // none, the command stops here, before anything has changed.
        if (!on && IsCurrent(layer)) {
            const lgl_addr successor = NextLayerThatIsOn(layer);
            if (!successor) {
                wrterri(msg::OnlyLayerThatIsOn);
                return std::nullopt;
            }
            ActivateLayer(successor);
            report += GetMsg(msg::AnotherLayerIsActive);
        }
        // This comes after the change of current layer, so that the layer going off is no longer
        // the current one.
        SwitchLayer(layer, on);
        WrtReport(report);
        return std::nullopt;
    }
};

class SetActiveLayerState final : public LayerCommand {
public:
    SetActiveLayerState() : LayerCommand(lbl::ActiveLayer, msg::LayerToActivate) {}

private:
    std::optional<Next> WorkOn(lgl_addr layer) override {
        if (!IsCurrent(layer)) ActivateLayer(layer);
        wrterr("");  // the list's filter, shown as the menu opened, is no longer the news
        return Next::Return();
    }
};

class RenameLayerState final : public LayerCommand {
public:
    RenameLayerState() : LayerCommand(lbl::RenameLayer, msg::LayerToRename) {}

private:
    std::optional<Next> WorkOn(lgl_addr layer) override {
        WrtReport(GetMsg(msg::OldLayerName) + NameOf(layer));
        return AskName(layer);
    }

    // Static, with the layer passed along by value, because a refused name leads back here through
    // the callbacks. A key that the menu does not know asks the same question again, with the
    // stored name offered.
    static Next AskName(lgl_addr layer) {
        const Menu menu = Menu(lbl::RenameLayer).Exit({}).Otherwise([layer](Key) { return AskName(layer); });
        return AskString(menu, msg::EnterLayerName, {NameOf(layer), MaxLayerNameLength},
                         [layer](const std::string& name) { return Rename(layer, Trim(name)); });
    }

    static std::optional<Next> Rename(lgl_addr layer, std::string_view name) {
        // The objection goes to the error line first, and then the question is put again.
        if (const auto objection = ObjectionTo(name, layer)) return wrterri(*objection), AskName(layer);
        // Time passes between question and answer, so the name is stored only if the layer is
        // still there.
        if (LayerInStore(CurrentDrawing(), layer)) StoreLayerNameAt(CurrentDrawing(), layer, name);
        // Wipes an objection left by an earlier try.
        wrterr("");
        wrtlyr();
        return std::nullopt;
    }

    static std::optional<Msg> ObjectionTo(std::string_view name, lgl_addr layer) {
        using enum LayerNameCheck::Verdict;
        const auto [verdict, takenBy] = CheckLayerName(name);
        if (verdict == Invalid) return msg::LayerNameInvalid;
        if (verdict == Empty) return msg::LayerNameEmpty;
        // A layer may keep its own name or change only its case: "Walls" to "WALLS" is found
        // taken, but by the layer itself, and passes.
        if (verdict == Taken && takenBy != layer) return msg::LayerNameTaken;
        return std::nullopt;
    }
};

class ClearLayerState final : public LayerCommand {
public:
    ClearLayerState() : LayerCommand(lbl::ClearLayer, msg::LayerToClear) {}

private:
    std::optional<Next> WorkOn(lgl_addr layer) override {
        return Confirm(msg::ReallyClearLayer, layer, [layer] {
            // The name can still be read here, since clearing takes the entities and leaves the
            // layer. A refusal reports nothing as erased.
            if (EmptyLayer(layer)) WrtReport(NameOf(layer) + GetMsg(msg::Erased));
        });
    }
};

class DeleteLayerState final : public LayerCommand {
public:
    DeleteLayerState() : LayerCommand(lbl::DeleteLayer, msg::LayerToDelete) {}

private:
    Next Prompt() override {
        // The count is looked at on the first prompt only. Later prompts need no such test: the
        // current layer cannot be deleted, so one is left at the end.
        if (!std::exchange(begun_, true) && numlayer() < 2) {
            wrterri(msg::OnlyLayerStays);
            return Next::Return();
        }
        return LayerCommand::Prompt();
    }

    std::optional<Next> WorkOn(lgl_addr layer) override {
        if (!MayGo(layer)) return std::nullopt;
        // The name is taken along in the callback, because it can no longer be looked up once the
        // layer is gone.
        return Confirm(msg::ReallyDeleteLayer, layer, [layer, name = NameOf(layer)] {
            // The test is repeated when the answer arrives, so that it holds at the moment of
            // removal and not just when the question was put.
            if (MayGo(layer) && RemoveLayer(layer))
                WrtReport(GetMsg(msg::BeforeDeletedLayer) + name + GetMsg(msg::AfterDeletedLayer));
        });
    }

    static bool MayGo(lgl_addr layer) {
        if (IsCurrent(layer)) {
            wrterri(msg::ActiveLayerStays);
            return false;
        }
        return MayChangeLayer(CurrentDrawing(), layer);
    }

    bool begun_ = false;
};

class DropLayerState final : public Command {
public:
    explicit DropLayerState(const DropLayerArgs& args) : layer_(args.layer) {}

private:
    Next Prompt() override {
        // Goes to lyr_remove directly, without taking the entities off the screen as RemoveLayer
        // does. For the current layer nothing happens, and nothing is said.
        if (!IsCurrent(layer_)) lyr_remove(layer_);
        return Next::Return();
    }

    lgl_addr layer_;
};

class NewLayersState final : public Command {
    Next Prompt() override {
        wrtlvli(lbl::NewLayers);
        return AskInteger(msg::EnterNewLayerCount, 1, LayerCountDigits, [](int count) {
            // A count of 0 adds nothing. When AddNumberedLayers stops early, no count is reported,
            // although the layers made until then remain.
            if (count > 0 && AddNumberedLayers(count)) Report(count);
            return Next::Return();
        });
    }

    // Called after the adding, so the total includes the new layers: 3 added to 5 reports 3 and 8.
    static void Report(int count) {
        WrtReport(std::to_string(count) + GetMsg(count == 1 ? msg::OneLayerAdded : msg::LayersAdded) +
                  GetMsg(msg::LayerCountIs) + std::to_string(numlayer()));
    }
};

class LayerColourState final : public Command {
    Next Prompt() override {
        wrtlvli(lbl::Colour);
        TDrawingVars& vars = CurrentDrawing().Vars();
        const std::string prompt = GetMsg(msg::ChooseLayerColour) + NameOf(vars.layers.current) + GetMsg(msg::FullStop);
        return AskColour(prompt, vars.style.colour, [&vars](int colour) {
            TLayerRec layer = CurrentLayerRec();
            // The layer's record and the current drawing style take the colour together, so that
            // new entities and the layer agree. The record is a copy and changes nothing until
            // lyr_put writes it back.
            layer.colour = vars.style.colour = colour;
            lyr_put(layer);
            wrtlyr();
            WrtReport(ColourSentence(colour));
            return Next::Return();
        });
    }
};

}  // namespace

void RegisterLayerCommands() {
    RegisterState<LayerOnOffState>(StateId::LayerOnOff);
    RegisterState<SetActiveLayerState>(StateId::SetActiveLayer);
    RegisterState<RenameLayerState>(StateId::RenameLayer);
    RegisterState<ClearLayerState>(StateId::ClearLayer);
    RegisterState<DeleteLayerState>(StateId::DeleteLayer);
    // This state is built from a record, so the record's type is registered with it.
    RegisterState<DropLayerState, DropLayerArgs>(StateId::DropLayer);
    RegisterState<NewLayersState>(StateId::NewLayers);
    RegisterState<LayerColourState>(StateId::LayerColour);
}

}  // namespace zk
