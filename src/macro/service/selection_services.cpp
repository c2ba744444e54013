// The services that ask for a selection, and those that hide or shade one.
#include "engine/machine/state_id.h"
#include "engine/selection/ask_selection.h"
#include "macro/records/macro_records.h"
#include "macro/service/macro_service.h"
#include "macro/service/services.h"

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

// 2030 and 2048: hiding and shading a selection in a view. Their states take no record in this version, so the
// arguments are taken and the result byte says that nothing was done.
class ViewOfSelectionService final : public MacroService {
public:
    explicit ViewOfSelectionService(bool shade) : shade_(shade) {}

private:
    Next Start(MacroCall& call) override {
        call.Bool();
        call.Bool();
        if (shade_) {
            call.Int();
            call.Int();
        }
        call.Var();  // the view
        call.EntAddr();
        call.Var();  // the mode
        return Unavailable(shade_ ? StateId::Shade : StateId::HideSelection,
                           [](MacroCall& c) { c.Stack().PushByte(0); });
    }

    bool shade_;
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
    RegisterState(StateId::MacroHide, [](const std::any&) { return std::make_unique<ViewOfSelectionService>(false); });
    RegisterState(StateId::MacroShade, [](const std::any&) { return std::make_unique<ViewOfSelectionService>(true); });
}

}  // namespace zk
