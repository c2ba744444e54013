// The services that ask for a selection, and those that hide or shade one.
#include "engine/machine/state_id.h"
#include "engine/selection/ask_selection.h"
#include "kernel/model/views/current_view.h"
#include "macro/records/macro_records.h"
#include "macro/service/macro_service.h"
#include "macro/service/services.h"
#include "view3d/hide/hide_command.h"
#include "view3d/shade/shade_states.h"

namespace zk {
namespace {

// 2006, 2007 and 2049: a selection, which the macro gets back as a mode, or the key that ended it.
class SelectService final : public MacroService {
public:
    enum class Prompt { Text, Message };
    explicit SelectService(Prompt prompt, StateId state) : prompt_(prompt), state_(state) {}

private:
    Next Start(MacroCall& call) override {
        const MacroAddr key = call.Var();
        const MacroAddr modeVar = call.Var();
        const std::optional<TModeRec> given = MacroGetMode(call.Memory(), modeVar, CurrentDrawing());
        SelectArgs args;
        args.purpose = prompt_ == Prompt::Message ? GetMsg(Msg{call.Int(), {}}) : call.GetStr(call.String());
        if (given) {
            static_cast<TModeRec&>(args.selection) = *given;
        }
        return AskFor<SelectArgs>(
            state_, args,
            [key, modeVar](MacroCall& c, SelectArgs& answer) {
                mode_lyrlocked(answer.selection, LockFilter::Any);
                c.PutKey(key, answer.key);
                MacroPutMode(c.Memory(), modeVar, answer.selection);
                c.PushAnswer(answer.key.has_value());
                return true;
            },
            [key](MacroCall& c) {
                c.PutKey(key, MacroCall::Cancelled);
                c.PushAnswer(true);
            });
    }

    Prompt prompt_;
    StateId state_;
};

// 2048: shades a mode's entities in the view that the macro gives, which becomes the current view. The macro's two
// numbers and two switches are handed on to the shader; it gets 1 when all was shaded.
class ShadeService final : public MacroService {
    Next Start(MacroCall& call) override {
        ShadeArgs args;
        args.switches[0] = call.Bool();
        args.switches[1] = call.Bool();
        args.options[0] = call.Int();
        args.options[1] = call.Int();
        Drawing& drawing = CurrentDrawing();
        view_setcurr(MacroGetView(call.Memory(), call.Var(), true, drawing), Redraw::No);
        call.EntAddr();  // the shader takes none
        if (auto mode = MacroGetMode(call.Memory(), call.Var(), drawing)) {
            args.mode = std::move(*mode);
        }
        return AskFor<ShadeArgs>(
            StateId::Shade, args,
            [](MacroCall& c, ShadeArgs& answer) {
                c.Stack().PushByte(answer.shaded ? 1 : 0);
                return true;
            },
            [](MacroCall& c) { c.Stack().PushByte(0); });
    }
};

// 2030: removes the hidden lines of a mode's entities in the view that the macro gives, which becomes the current
// view; the lines go onto the layer that it names when its second switch is on. It gets 1 when that was done.
class HideService final : public MacroService {
    Next Start(MacroCall& call) override {
        HideModeArgs args;
        args.quiet = call.Bool();
        const bool onLayer = call.Bool();
        Drawing& drawing = CurrentDrawing();
        view_setcurr(MacroGetView(call.Memory(), call.Var(), true, drawing), Redraw::No);
        const lgl_addr layer = call.EntAddr();
        args.layer = onLayer ? layer : lgl_addr{};
        if (auto mode = MacroGetMode(call.Memory(), call.Var(), drawing)) {
            args.mode = std::move(*mode);
        }
        return AskFor<HideModeArgs>(
            StateId::HideSelection, args,
            [](MacroCall& c, HideModeArgs& answer) {
                c.Stack().PushByte(answer.done ? 1 : 0);
                return true;
            },
            [](MacroCall& c) { c.Stack().PushByte(0); });
    }
};

}  // namespace

void RegisterSelectionServices() {
    using Prompt = SelectService::Prompt;
    RegisterState(StateId::MacroSelect,
                  [](const std::any&) { return std::make_unique<SelectService>(Prompt::Text, StateId::Select); });
    RegisterState(StateId::MacroSelectWithMessage, [](const std::any&) {
        return std::make_unique<SelectService>(Prompt::Message, StateId::SelectWithMessage);
    });
    RegisterState(StateId::MacroSelectWithText,
                  [](const std::any&) { return std::make_unique<SelectService>(Prompt::Text, StateId::Select); });
    RegisterState<HideService>(StateId::MacroHide);
    RegisterState<ShadeService>(StateId::MacroShade);
}

}  // namespace zk
