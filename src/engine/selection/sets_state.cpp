/*
 * Runs the selection sets command as a menu of steps, each of which picks one of the drawing's
 * named sets and then acts on it. AskMain sets the step, AskSet records the chosen set and calls
 * the step's action, and BackToMain ends the step and its highlighting. Names, active bits and the
 * append switch belong to the drawing and are changed in place, while the editor handles showing a
 * set and changing its members.
 */
#include "engine/selection/sets_state.h"

#include "base/bits.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "kernel/model/selection/sets.h"

namespace zk {
namespace {

// The quick commands from this one on each make a set active.
constexpr int ActivateFirstSet = 376;

// Sets are numbered from 0 and held one to a bit, so set 3 is the value 8; a byte has room for
// sets 0 to 7.
std::uint8_t BitOf(int set) { return static_cast<std::uint8_t>(1U << set); }

// A click means nothing here, and least of all the start of a line.
Next AskFunctionKey(const Menu& menu, Msg prompt) { return AskPoint(menu, prompt, {}); }

}  // namespace

Next SelectionSetsState::Prompt() {
    switch (step_) {
    case Step::Show: return AskSet({}, msg::ChooseSetToShow, [this](int set) { editor_.Open(SelectionSet{set}); });
    case Step::ChooseToEdit:
        return AskSet({}, editor_.adding ? msg::ChooseSetToAddTo : msg::ChooseSetToRemoveFrom, [this](int set) {
            editor_.Open(SelectionSet{set});
            step_ = Step::Edit;
        });
    case Step::Edit: return AskEntities();
    case Step::Activate:
        return AskSet(Menu().Otherwise([this](Key key) { FollowQuickCommand(key); }), msg::ChooseSetToActivate,
                      [this](int set) { Activate(set); });
    case Step::ChooseToRename:
        return AskSet(Menu(lbl::RenameSet), msg::ChooseSetToRename, [this](int) { step_ = Step::Rename; });
    case Step::Rename: return AskName();
    case Step::Empty:
        return AskSet(Menu(lbl::EmptySet), msg::ChooseSetToEmpty, [this](int set) { return AskToEmpty(set); });
    case Step::Main: return AskMain();
    }
    return AskMain();
}

Next SelectionSetsState::AskMain() {
    // Makes the action for a menu key. The step and the direction are captured by value because
    // the action runs after this call has returned. The direction is set each time, so that adding
    // does not inherit an earlier choice to remove.
    const auto goTo = [this](Step step, bool adding = true) {
        return [=, this] {
            step_ = step;
            editor_.adding = adding;
        };
    };
    const auto toggleAppend = [this] { ToggleSetAppend(sets_); };
    return AskFunctionKey(Menu(lbl::SelectionSets)
                              .Act(Key::F1, lbl::ShowSet, goTo(Step::Show))
                              .Act(Key::F2, lbl::AddToSet, goTo(Step::ChooseToEdit))
                              .Act(Key::F3, lbl::RemoveFromSet, goTo(Step::ChooseToEdit, false))
                              .Act(Key::F4, lbl::EmptySet, goTo(Step::Empty))
                              .Act(Key::F5, lbl::RenameSet, goTo(Step::ChooseToRename))
                              .Act(Key::F9, lbl::AppendToSet, toggleAppend, SwitchLook(sets_.append))
                              .Act(Key::F10, lbl::ActivateSet, goTo(Step::Activate))
                              .Exit(),
                          msg::ChooseSetAction);
}

Next SelectionSetsState::AskSet(Menu menu, Msg prompt, const Action<int>& choose) {
    for (int set = 0; set < NamedSetCount; ++set) {
        // Only the step that activates a set shows which one is active, by a "$" before its name.
        const bool marked = step_ == Step::Activate && bittest(sets_.active, set);
        const std::string caption = (marked ? "$" : "") + std::string(TrimRight(sets_.names[set]));
        // The choice is stored before the action runs, since later steps such as Rename read it
        // from there. Set 0 is on F1, set 1 on F2, and so on.
        menu.Act(FunctionKey(set + 1), KeyLabel{caption, {}}, [this, set, choose] { return choose(chosen_ = set); });
    }
    return AskFunctionKey(menu.Exit([this] { BackToMain(); }), prompt);
}

Next SelectionSetsState::AskName() {
    const StringArgs offer{std::string(TrimRight(sets_.names[chosen_])), SetNameLength};
    return AskString(Menu().Exit([this] { BackToMain(); }), msg::EnterSetName, offer, [this](const std::string& typed) {
        // Names are stored padded to a fixed length, so the typed one is padded too before it is
        // compared.
        const std::string name = strpad(typed, SetNameLength);
        // The set's own name is let through, so that confirming it unchanged is no clash. A name
        // that is taken leaves the step as it is, and the name is asked for again.
        if (name != sets_.names[chosen_] && std::ranges::count(sets_.names, name) > 0)
            return wrterri(msg::SetNameTaken);
        if (!Trim(name).empty()) sets_.names[chosen_] = name;  // a blank one would hide the set's key
        step_ = Step::ChooseToRename;
    });
}

Next SelectionSetsState::AskToEmpty(int set) {
    return AskAnswer(msg::ReallyEmptySet, [this, set](bool yes) {
        if (yes) ssClear(SelectionSet{set});
        BackToMain();
    });
}

Next SelectionSetsState::AskEntities() {
    Menu menu = editor_.Keys();
    menu.Exit([this] { BackToMain(); }).Otherwise([this](Key key) { FollowQuickCommand(key); });
    return editor_.AskEntities(menu, msg::AddToSet);
}

void SelectionSetsState::Activate(int set) {
    const bool wasActive = bittest(sets_.active, set);
    // At most one set is active after this: with set 1 active, choosing set 2 leaves the value 4,
    // and choosing set 2 again leaves 0.
    sets_.active = wasActive ? 0 : BitOf(set);
    // Appending needs an active set, so it goes off together with the last one.
    if (wasActive) sets_.append = false;
}

void SelectionSetsState::FollowQuickCommand(Key key) {
    // Command 378, for example, is set 2. Codes outside the named sets, and the set already
    // chosen, change nothing.
    const int set = CodeOf(key) - ActivateFirstSet;
    if (set < 0 || set >= NamedSetCount || set == chosen_) return;
    // Clears the bit of the set chosen before, so it has to come ahead of the new choice. The new
    // set's bit is not set here.
    sets_.active &= static_cast<std::uint8_t>(~BitOf(chosen_));
    chosen_ = set;
    // The editor still holds the former set, so it is opened again on the new one to redirect what
    // is selected next.
    if (step_ == Step::Edit) editor_.Open(SelectionSet{set});
}

void SelectionSetsState::BackToMain() {
    editor_.Close();
    step_ = Step::Main;
}

void ToggleSetAppend(SetVars& sets) {
    // Only switching on is refused; appending can be switched off whatever is active.
    if (!sets.append && sets.active == 0) return wrterri(msg::NoActiveSet);
    ToggleWithMsg(sets.append, msg::AppendOn, msg::AppendOff);
}

}  // namespace zk
