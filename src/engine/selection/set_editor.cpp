/*
 * Changes one selection set from what the user selects and keeps the highlighting in step with it.
 * AskEntities and AddEverything both end in Apply, which asks Takes whether each entity should be
 * in the set. Open must come first, since it names the set that Apply changes.
 */
#include "engine/selection/set_editor.h"

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "engine/input/feed.h"
#include "engine/selection/editing.h"
#include "engine/selection/mask_state.h"
#include "engine/selection/messages.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"

namespace zk {
namespace {

constexpr HiliteOptions NoUndoStep{.recorded = false};

}  // namespace

void SetEditor::Open(SelectionSet set) {
    // Highlighting is cleared before another set is shown, but not for the highlight set, whose
    // own display would be lost.
    if (set != SelectionSet::Highlight) Close();
    set_ = set;
    HiliteSet(CurrentDrawing(), set, true, NoUndoStep);
}

void SetEditor::Close() const { unhilite_all(CurrentDrawing(), NoUndoStep); }

Menu SetEditor::Keys() {
    Menu menu(adding ? lbl::AddToSet : lbl::RemoveFromSet);
    menu.Act(Key::F8, adding ? lbl::RemoveFromSet : lbl::AddToSet, [this] { adding = !adding; });
    // Mask prefers the global mask, so the key for the editor's own is offered only when there is
    // no global one.
    if (!GetGlobalMask()) {
        const auto toggle = [this] { return ToggleOwnMask(); };
        menu.Act(Key::F10, lbl::UseMask, toggle, SwitchLook(ownMask_.active));
    }
    return menu;
}

Next SetEditor::AskEntities(const Menu& menu, Msg purposeOfAdding) {
    const auto apply = [this](const Selection& selection) { Apply(selection); };
    return AskSelection(menu, adding ? purposeOfAdding : msg::RemoveFromSet, apply, {.mask = Mask()});
}

void SetEditor::AddEverything() { Apply(ModeInitWithFilter(LayerSearch::AsChosen, Mask())); }

std::optional<Next> SetEditor::ToggleOwnMask() {
    ownMask_.active = !ownMask_.active;
    if (ownMask_.active) return EditMask(ownMask_);
    WrtReport(msg::MaskOff);
    return std::nullopt;
}

TEntityFilterRec* SetEditor::Mask() {
    TEntityFilterRec* global = GetGlobalMask();
    return global ? global : &ownMask_;
}

void SetEditor::Apply(const TModeRec& selection) const {
    int changed = 0;
    ForEachSelected(selection, [&](TEntityRec& ent) {
        const bool taken = Takes(ent);
        // Entities already as wanted, and those the set refuses, are neither highlighted nor
        // counted: adding five of which two are members reports three.
        if (taken == ssMember(set_, ent) || !(taken ? ssAdd(set_, ent) : ssDel(set_, ent))) return;
        hi_lite(taken, ent, NoUndoStep);
        ++changed;
    });
    WrtCountMsg(changed);
}

// What has been gathered for the clipboard is dropped by selecting it again.
bool SetEditor::Takes(const TEntityRec& ent) const {
    // Removing takes nothing. Adding takes everything, except in the highlight set, where
    // membership and the Shift key decide.
    return adding && (set_ != SelectionSet::Highlight || SelWantsEntity(ssMember(set_, ent), Shift{ShiftDown()}));
}

}  // namespace zk
