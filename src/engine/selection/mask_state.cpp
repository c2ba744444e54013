/*
 * Runs the mask menu as a set of steps: step_ decides which menu Prompt builds, and the keys
 * change either step_ or the caller's mask, which is held by reference. Menus are built from the
 * current values, so a change shows when the next one is put up. The settings of the text tests
 * live in the drawing, not in the mask; the mask gets only the prepared text and the byText
 * switch. Both ways out of the main menu go through Finish, which puts the caller's title back.
 */
#include "engine/selection/mask_state.h"

#include <bit>

#include "base/bits.h"
#include "base/settings/preferences.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/picking/pick.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/machine/state_id.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/messages.h"
#include "engine/selection/mask_contents.h"
#include "engine/selection/messages.h"
#include "engine/values/messages.h"
#include "kernel/derived/reports.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int MaxSearchText = 80;
constexpr int WeightDigits = 3;
// Colours count from 1, so bit 0 stays clear. With 16 standard colours this is 65536 - 2 = 65534,
// bits 1 to 15.
constexpr std::uint32_t AllColourBits = (1U << TEntityFilterRec::StandardColours) - 2;

TextSearchVars& TextSearch() { return CurrentDrawing().Vars().textSearch; }

// A test of the mask. Switching it on leads to the question of what it lets through, which its hint then lists.
void AddTest(Menu& menu, Key key, Label label, bool& on, Action<> ask, const std::string& contents = {}) {
    // While the test is off, or has nothing to list, the label's own hint is shown.
    const std::string hint = on && !contents.empty() ? contents : LblGetHint(label);
    // The switch is captured by reference, so it must outlive the menu. Those passed in belong to
    // the mask or to the drawing's text search.
    menu.Act(key, KeyLabel{LblGetText(label), hint, SwitchLook(on), false, label.number}, [&on, ask] {
        on = !on;
        // Switching off clears only the switch. What was chosen stays, and is there again when the
        // test is switched back on.
        return on ? ask() : std::nullopt;
    });
}

void ReportToggle(const std::string& what, bool on) {
    WrtReport(what + GetMsg(on ? msg::NowInMask : msg::NowOutOfMask));
}

// Only a colour is read, so the search covers all layers and, unlike Pick, sets no lock filter. A
// miss is reported and gives no colour.
std::optional<int> ColourAt(Point point) {
    TModeRec search = mode_init();
    mode_lyr(search, Scan::AllLayers);
    const auto ent = ent_near_pnt(point, search, ReportMiss::Yes);
    return ent ? std::optional(ent->colour) : std::nullopt;
}

Next AskSearchFont() {
    return Ask(StateId::FontName, FontNameArgs{TextSearch().font},
               [](const FontNameArgs& answer) { TextSearch().font = answer.name; });
}

Next AskSearchSize() {
    wrtlvli(lbl::TextSize);
    return AskTextSize(msg::EnterTextSize, TextSearch().size, TypedSize::InDrawing, [](double size) {
        // Zero or a negative size leaves the old one in place.
        if (size > 0) TextSearch().size = size;
    });
}

}  // namespace

Next SelectionMaskState::Prompt() {
    switch (step_) {
    case Step::Kinds: return AskKinds();
    case Step::TextOptions: return AskTextOptions();
    case Step::Colours: return AskColours();
    case Step::PickColour: return AskPickedColour();
    case Step::Main: return AskMain();
    }
    return AskMain();
}

Next SelectionMaskState::AskMain() {
    // Must come before the menu and the summary are built. If the user switches the kinds test on,
    // chooses none and comes back, the test goes off here and the summary says "any".
    NormalizeFilter(mask_);
    Menu menu(lbl::MaskMenu);
    AddTest(menu, Key::F1, lbl::Entity, mask_.byKind, GoTo(Step::Kinds), ListKinds(mask_));
    AddTest(menu, Key::F2, lbl::ByColour, mask_.byColour, GoTo(Step::Colours), ListColours(mask_));
    const auto askLineType = [this] { return AskLineType(); };
    AddTest(menu, Key::F3, lbl::LineType, mask_.byLineType, askLineType, ListLineType(mask_));
    const auto askWeight = [this] { return AskWeight(); };
    AddTest(menu, Key::F4, lbl::Weight, mask_.byWeight, askWeight, ListWeight(mask_));

    // The active set is kept as a bit, and its position is the index of the name: 4 gives
    // names[2]. Zero has to be ruled out first, because countr_zero would then return the full bit
    // width, which is no index.
    if (const SetVars& sets = CurrentDrawing().Vars().sets; sets.active != 0) {
        menu.Act(Key::F5, KeyLabel{sets.names[std::countr_zero(sets.active)], GetMsg(msg::UseActiveSetHint)}, [this] {
            args_.useActiveSet = true;
            return Finish();
        });
    }
    // The key is offered only while a test is on, as judged by the NormalizeFilter call above.
    if (mask_.active) menu.Act(Key::ShiftF8, lbl::ResetMask, [this] { return AskReset(); });
    menu.Exit([this] {
        WrtReport(msg::MaskSet);
        return Finish();
    });

    ShowMaskSummary(mask_);
    return AskKey(menu, msg::ChooseMask);
}

Next SelectionMaskState::AskLineType() {
    lblsinit1();
    const LineTypeNameArgs question{msg::ChooseLineType, mask_.lineType};
    return Ask(StateId::LineTypeName, question, [this](const LineTypeNameArgs& answer) {
        // An answer that carries a key names no line type, so the old one stays.
        if (!answer.key) mask_.lineType = answer.slot;
    });
}

Next SelectionMaskState::AskWeight() {
    return AskInteger(msg::EnterLineWeight, mask_.weight, WeightDigits, Into(mask_.weight));
}

Next SelectionMaskState::AskReset() {
    return AskAnswer(msg::ReallyResetMask, [this](bool yes) {
        if (!yes) return;
        // The members not named here go back to their defaults, which drops the text and the
        // switches of the text tests. Font and size are carried over as the next suggestions.
        TextSearch() = {.font = TextSearch().font, .size = TextSearch().size};
        mask_ = InitEntityFilter();
    });
}

// The title and its tag were read when the state was made, before its own menus could replace
// them.
Next SelectionMaskState::Finish() {
    wrtlvl(callerTitle_, callerTitleTag_);
    return Next::Return();
}

Next SelectionMaskState::AskKinds() {
    Menu menu(lbl::Entity);
    int number = 0;
    // Counts the rows of this page only. With a text chosen on the first page and nothing on the
    // second, the second page does not offer the text options.
    bool textChosen = false;
    for (const MaskKind& row : MaskKindPage(kindPage_)) {
        const bool chosen = mask_.kinds.Contains(row.kind);
        const auto toggle = [this, kind = row.kind] { ToggleKind(kind); };
        menu.Act(FunctionKey(++number), row.label, toggle, SwitchLook(chosen));
        if (chosen && (row.kind == EntityKind::Text || IsTextObjectKind(row.kind))) textChosen = true;
    }
    if (textChosen) AddTest(menu, Key::ShiftF3, lbl::TextTests, mask_.byText, GoTo(Step::TextOptions));

    const auto back = [this] { --kindPage_; };
    const auto forward = [this] { ++kindPage_; };
    // The page number is unsigned, so going back from 0 would wrap to a huge value. This test and
    // the next keep it between 0 and MaskKindPageCount - 1.
    if (kindPage_ > 0) menu.Act(Key::ShiftF6, lbl::PreviousPage, back).On(Key::PageUp, back);
    if (kindPage_ + 1 < MaskKindPageCount) menu.Act(Key::ShiftF7, lbl::NextPage, forward).On(Key::PageDown, forward);

    // Goes through the kinds of all pages, not just the one on show.
    const auto chooseAll = [this] {
        for (const MaskKind& row : MaskKinds()) mask_.kinds.Add(row.kind);
    };
    menu.Act(Key::ShiftF8, lbl::AllOn, chooseAll).Act(Key::ShiftF9, lbl::NoKinds, [this] { mask_.kinds = {}; });
    return AskKey(menu.Back(step_, Step::Main), msg::ChooseMask);
}

void SelectionMaskState::ToggleKind(EntityKind kind) {
    const bool on = !mask_.kinds.Contains(kind);
    on ? mask_.kinds.Add(kind) : mask_.kinds.Remove(kind);
    ReportToggle(GetEntKindName(kind), on);
}

Next SelectionMaskState::AskTextOptions() {
    TextSearchVars& search = TextSearch();
    // Done at each prompt, so the mask's text follows a change to the contents or to the case rule
    // made in the menu before.
    TakeSearchText();

    Menu menu(lbl::TextTests);
    AddTest(menu, Key::F1, lbl::TextContents, search.byContents,
            [&search] { return AskText(msg::EnterSearchText, search.contents, MaxSearchText, Into(search.contents)); });
    if (search.byContents) menu.Toggle(Key::F2, lbl::TextCase, search.matchCase);
    AddTest(menu, Key::F3, lbl::TextFont, search.byFont, AskSearchFont);
    AddTest(menu, Key::F4, lbl::TextBySize, search.bySize, AskSearchSize);
    menu.Exit([this, &search] {
        // If the user leaves with none of the three tests on, byText goes off again, although the
        // key that led here had switched it on.
        mask_.byText = search.byContents || search.byFont || search.bySize;
        step_ = Step::Kinds;
    });
    return AskKey(menu, msg::ChooseTextTests);
}

void SelectionMaskState::TakeSearchText() {
    const TextSearchVars& search = TextSearch();
    // Unless case matters, the mask gets capitals: "Wall" becomes "WALL". The drawing keeps the
    // text as typed, so switching the case rule loses nothing.
    const CaseRule rule = search.matchCase ? CaseRule::Keep : CaseRule::Upper;
    mask_.text = search.byContents ? StrApplyCase(search.contents, rule) : std::string();
}

Next SelectionMaskState::AskColours() {
    const auto colourKey = [](int colour, bool on) { return KeyLabel{GetColorNameStr(colour), {}, SwitchLook(on)}; };
    Menu menu;
    for (int colour = 1; colour <= LastMaskColour; ++colour) {
        menu.Act(FunctionKey(colour), colourKey(colour, bittest(mask_.colours, colour)),
                 [this, colour] { ToggleColour(colour); });
    }
    // One key has two uses: with no extra colour it leads to picking one, otherwise it shows that
    // colour and removes it.
    if (mask_.extraColour == NoExtraColour) {
        menu.Act(Key::ShiftF6, lbl::Match, GoTo(Step::PickColour));
    } else {
        menu.Act(Key::ShiftF6, colourKey(mask_.extraColour, true), [this] { mask_.extraColour = NoExtraColour; });
    }
    const auto fromDialog = [this] {
        if (!EngineHooks().pickColour) return NotAvailable("The colour dialog");
        // With no extra colour the value is -1, so the dialog is opened at 1. If it returns
        // nothing, the old value stays.
        mask_.extraColour = EngineHooks().pickColour(std::max(mask_.extraColour, 1)).value_or(mask_.extraColour);
    };
    menu.Act(Key::ShiftF7, lbl::OtherColour, fromDialog)
        .Act(Key::ShiftF8, lbl::AllColours, [this] { mask_.colours = AllColourBits; })
        .Act(Key::ShiftF9, lbl::NoColours, [this] { mask_.colours = 0; })
        .Back(step_, Step::Main);
    // A click in the drawing takes the place of a key here and may match a colour.
    return AskPoint(menu, msg::ChooseMaskColours, [this](Point p) { MatchColour(p); });
}

Next SelectionMaskState::AskPickedColour() {
    return AskPoint(Menu().Back(step_, Step::Colours), msg::SelectColourToMatch, [this](Point p) {
        const auto colour = ColourAt(p);
        // After a miss the step is unchanged, so the question stays.
        if (!colour) return;
        mask_.extraColour = *colour;
        step_ = Step::Colours;
    });
}

void SelectionMaskState::ToggleColour(int colour) {
    // Flips one bit: with colours 1 and 3 on (binary 1010), toggling 3 leaves 0010. The report
    // reads the new state.
    mask_.colours ^= 1U << colour;
    ReportToggle(GetColorNameStr(colour) + GetMsg(msg::ColourWord), bittest(mask_.colours, colour));
}

void SelectionMaskState::MatchColour(Point point) {
    const auto colour = ImpliedMatchWanted(Shift{ShiftDown()}) ? ColourAt(point) : std::nullopt;
    if (!colour) return;
    // A standard colour has its own bit and is toggled. Any other goes into the single extra
    // place, so a second one replaces the first.
    if (*colour >= 1 && *colour <= LastMaskColour) return ToggleColour(*colour);
    mask_.extraColour = *colour;
}

// The action itself asks nothing; the step it sets takes effect at the next Prompt.
Action<> SelectionMaskState::GoTo(Step step) {
    return [this, step] { step_ = step; };
}

}  // namespace zk
