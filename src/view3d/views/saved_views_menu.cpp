// The menu of the saved views.
#include "base/text/strings.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/menu/paged_list.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_value.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/messages.h"
#include "view3d/navigation/view_command.h"
#include "view3d/views/named_views.h"
#include "view3d/views/view_states.h"

namespace zk {
namespace {

// Gathered anew for each menu, so views that were added, renamed or deleted show up at the next
// prompt.
std::vector<std::string> ViewNames() {
    std::vector<std::string> names;
    for (const SavedViewRec& view : SavedViews(CurrentDrawing())) {
        if (!view.hidden) names.emplace_back(TrimRight(view.name));
    }
    return names;
}

Next AskName(Label title, std::string offered, Action<std::string> then) {
    return AskString(Menu(title).Exit({}), msg::TypeViewName, {std::move(offered), MaxViewName}, std::move(then));
}

Next Add() {
    return AskName(lbl::AddView, "", [](const std::string& name) { SaveViewAs(CurrentDrawing(), name); });
}

// The action keeps its own copy of the record, since the name is typed after the menu that
// supplied the view has gone.
Next Rename(const SavedViewRec& view) {
    return AskName(lbl::RenameView, std::string(TrimRight(view.name)),
                   [view](const std::string& name) { RenameSavedView(view, name); });
}

Next Delete(const SavedViewRec& view) {
    // Any answer but yes leaves the view in place and does nothing more.
    return AskAnswer(msg::ReallyDeleteView, [view](bool yes) {
        if (yes) RemoveSavedView(view);
    });
}

// The list of saved views, in two modes. Without an errand a click shows the view; the keys for
// update, rename and delete set an errand, and the next view clicked gets that instead.
class GotoViewState final : public ViewCommand {
    // What is to become of the view that is chosen next, if it is not simply shown.
    struct Errand {
        Label title;
        Msg prompt;
        Action<const SavedViewRec&> action;
    };

    Next Prompt() override {
        if (errand_) {
            // While an errand is pending, leaving the list just drops it and returns to the main
            // list.
            return AskKey(List(errand_->title, errand_->action).Exit([this] { errand_.reset(); }), errand_->prompt);
        }
        Menu menu = List(lbl::GotoView, GoToSavedView);
        const auto add = [&](Key key, const Errand& errand) {
            // The errand is copied into the action, because the ones passed in below are
            // temporaries.
            menu.Act(key, errand.title, [this, errand] { errand_ = errand; });
        };
        add(Key::ShiftF6, {lbl::UpdateView, msg::ChooseViewToUpdate, UpdateSavedView});
        add(Key::ShiftF7, {lbl::RenameView, msg::ChooseViewToRename, Rename});
        add(Key::ShiftF8, {lbl::DeleteView, msg::ChooseViewToDelete, Delete});
        menu.Toggle(Key::ShiftF3, lbl::ViewLayers, CurrentDrawing().Vars().views.restoreLayers, msg::ViewLayersOn,
                    msg::ViewLayersOff)
            .Start(Key::ShiftF4, lbl::QuickViews, StateId::SavedViews)
            .Act(Key::ShiftF5, lbl::AddView, Add)
            .Exit();
        return AskKey(menu, msg::ChooseView);
    }

    Menu List(Label title, Action<const SavedViewRec&> action) {
        Menu menu(title);
        return AddPagedList(menu, ViewNames(), page_, [this, action](int place) {
            // The action here is a copy of its own, so it outlives the reset of the errand it came
            // from. Resetting first means that one errand serves one view, and that the main list
            // is back at the next prompt.
            errand_.reset();
            // Places in the list count from 0 and the views from 1. If no view is found under the
            // number, the click does nothing.
            const auto view = SavedViewNumberExists(CurrentDrawing(), place + 1);
            return view ? action(*view) : std::nullopt;
        });
    }

    std::optional<Errand> errand_;
    // Kept here and not in the menu, which is built anew for each prompt.
    int page_ = 0;
};

}  // namespace

// Both ids lead to the same menu.
void RegisterSavedViewsMenu() {
    RegisterState<GotoViewState>(StateId::GotoView);
    RegisterState<GotoViewState>(StateId::GotoView3d);
}

}  // namespace zk
