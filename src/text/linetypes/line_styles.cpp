// The line-style command, and the questions for a line type and a pen line type that it shares with other commands.
#include "text/linetypes/line_styles.h"

#include <algorithm>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "display/regenerate.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/preview/preview_mode.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "engine/selection/messages.h"
#include "engine/status/status_line.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"
#include "text/ui/line_type_manager.h"

namespace zk {
namespace {

// Keys 1 to 15 hold the entries of a page, so 16 to 18 stay free for paging and one more command.
// The pen line types use the same size.
constexpr int PageSize = 15;  // line types on a later page of the menu
// Makes two pages: slots 1 to 15, then 16 to 27.
constexpr int BuiltInPenStyles = 27;
constexpr std::size_t LongestTypedName = 255;
constexpr std::size_t LongestLayerName = 81;
constexpr int WeightDigits = 3;

// Returns a reference, so assigning through it changes the current style itself. It is fetched
// anew at each use and not kept across prompts.
TEntityStyleRec& Style() { return CurrentVars().style; }

// FirstCustomLineType is the first slot that is no longer built in, hence the strict comparison at
// the upper end.
bool IsBuiltIn(int slot) { return slot >= SolidLineType && slot < FirstCustomLineType; }

std::string Distance(double length) { return cvdisst(length, CurrentVars().units.distance); }

// What the current line type makes of a spacing: the built-in types keep one each, the others their factor.
void SetSpacingOfLineType(double spacing) {
    const int slot = Style().lineType;
    if (IsBuiltIn(slot)) {
        // Slots count from 1 and the array from 0, so slot 1 uses entry 0.
        CurrentVars().lineTypes.builtInSpacings[slot - 1] = spacing;
    } else if (const line_desc* desc = LineTypes(CurrentDrawing()).Find(slot)) {
        // The table hands out a read-only description, so the factor is changed in a copy and
        // stored back with Put. An empty slot is left alone.
        line_desc changed = *desc;
        changed.factor = spacing;
        LineTypes(CurrentDrawing()).Put(slot, std::move(changed));
    }
}

// Line types on the keys, a page at a time: on the first the caller's own keys beside them, on the later ones the
// line types alone.
class LineTypeNameState final : public Command {
public:
    explicit LineTypeNameState(LineTypeNameArgs& args) : args_(args) {}
    // Choose and Ended already switch the preview off. This covers a state that is destroyed
    // without passing through either.
    ~LineTypeNameState() override { SetPreviewMode(PreviewMode::Off); }

private:
    Next Prompt() override {
        SetPreviewMode(PreviewMode::LineType);
        // Read again at each prompt. Keys and Choose both work on this list, so they agree on what
        // is on offer.
        names_ = GetLoadedLines(CurrentDrawing(), {.sorted = true, .withFiles = ShowExternalLineTypes()});
        return AskString(Keys(), args_.prompt, {.maxLength = static_cast<int>(LongestTypedName)},
                         [this](const std::string& typed) -> std::optional<Next> {
                             // An unacceptable name gives no answer, which leaves the state open,
                             // and the question is asked again.
                             if (!IsValidLineTypeName(typed)) return std::nullopt;
                             return Choose(typed);
                         });
    }

    Menu Keys() {
        const int first = args_.firstPageCount;
        Menu menu;
        const auto more = [this] { return MorePages(); };
        if (args_.page == 0) {
            // These keys are not handled here. Ended passes the key back through args_, and the
            // caller decides what it means.
            for (const auto& [key, label] : args_.ownKeys) menu.Act(key, label, [this, key] { return Ended(key); });
            // With firstPageCount 10, names take keys 1 to 10, the next page is on key 12 and the
            // manager on 13. The caller's own keys must stay clear of these.
            AddNames(menu, 0, first, 1);
            if (MorePages()) {
                menu.Act(FunctionKey(first + 2), lbl::NextPage, [this] { ++args_.page; });
                menu.On(Key::PageDown, [this] { ++args_.page; });
            }
            menu.Act(FunctionKey(first + 3), lbl::LineTypeManager,
                     [this] { return Manage(FunctionKey(args_.firstPageCount + 3)); });
        } else {
            // The first page may be shorter than the later ones. With 10 names on it, page 1
            // starts at index 10 and page 2 at index 25.
            AddNames(menu, first + PageSize * (args_.page - 1), PageSize, 1);
            const auto back = [this] { --args_.page; };
            menu.Act(FunctionKey(16), lbl::PreviousPage, back).On(Key::PageUp, back);
            if (more()) {
                menu.Act(FunctionKey(17), lbl::NextPage, [this] { ++args_.page; });
                menu.On(Key::PageDown, [this] { ++args_.page; });
            }
            menu.Act(FunctionKey(18), lbl::LineTypeManager, [this] { return Manage(FunctionKey(18)); });
        }
        // Leaving is reported as Shift+F10, so a caller has to treat that key as the end.
        // LineStyleState does so.
        return menu.Exit([this] { return Ended(Key::ShiftF10); });
    }

    // The names from `from` on, on the keys from `firstKey` on.
    void AddNames(Menu& menu, int from, int count, int firstKey) {
        // Stops at the end of the list, so the last page may leave some keys without a name.
        for (int i = 0; i < count && from + i < std::ssize(names_); ++i) {
            const std::string& name = names_[from + i];
            menu.Act(FunctionKey(firstKey + i), KeyLabel{name, name}, [this, name] { return Choose(name); });
        }
    }

    bool MorePages() const {
        // Counts the names up to and including the current page. With 10 on the first page, page 1
        // reaches 25, so a 26th name brings the next-page key.
        const int shown = args_.firstPageCount + PageSize * args_.page;
        return std::ssize(names_) > shown;
    }

    // A typed name takes the spelling of the list.
    std::optional<Next> Choose(const std::string& typed) {
        // The comparison ignores case and surrounding blanks. A name that is not listed is still
        // looked up, exactly as typed.
        const auto listed =
            std::ranges::find_if(names_, [&](const std::string& name) { return EqualNoCase(name, Trim(typed)); });
        const auto slot = GetLineTypeIndex(CurrentDrawing(), listed == names_.end() ? typed : *listed);
        // Key::None tells the caller that nothing was chosen. Without a key the caller would take
        // args_.slot for the answer.
        if (!slot) return Ended(Key::None);
        args_.slot = *slot;
        // An empty key is the sign that a line type was chosen, so it must be cleared even if the
        // caller passed one in.
        args_.key.reset();
        args_.page = 0;
        SetPreviewMode(PreviewMode::Off);
        return Next::Return();
    }

    // args_.page is left as it is, so the caller can reopen the question on the same page.
    Next Ended(Key key) {
        args_.key = key;
        SetPreviewMode(PreviewMode::Off);
        return Next::Return();
    }

    // The manager's key ends the question once the manager has closed. The caller gets a key it
    // need not know, and can simply ask again.
    Next Manage(Key key) {
        OpenLineTypeManager();
        return Ended(key);
    }

    LineTypeNameArgs& args_;
    MacroComment comment_;
    std::vector<std::string> names_;
};

// The built-in pen line types, fifteen to a page, and their spacing.
class PenStyleState final : public Command {
public:
    // The answer is written straight into args_. An absent spacing there means that the caller
    // wants the pen line type alone.
    explicit PenStyleState(PenStyleArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        // The spacing can be dereferenced here because the key that sets askSpacing_ is offered
        // only when there is one.
        if (askSpacing_) {
            wrtlvli(lbl::LineSpacing);
            return AskDistance(msg::EnterPenSpacing, *args_.spacing, [this](double spacing) {
                *args_.spacing = spacing;
                askSpacing_ = false;
            });
        }
        const std::vector<std::string> names = GetLoadedWinLines(CurrentDrawing());
        // On the second page first_ is 16, and 30 is cut down to 27.
        const int last = std::min(first_ + PageSize - 1, BuiltInPenStyles);
        Menu menu(lbl::PenStyle);
        // The second test guards names[slot - 1] in case fewer names are loaded than there are
        // built-in slots.
        for (int slot = first_; slot <= last && slot <= std::ssize(names); ++slot) {
            const std::string& name = names[slot - 1];
            menu.Act(FunctionKey(slot - first_ + 1), KeyLabel{name, name}, [this, slot] {
                args_.penStyle = slot;
                return Next::Return();
            });
        }
        // No clamping is needed in either handler, because their keys appear only where that page
        // exists: back from 16 gives 1, and on from 1 gives 16.
        const auto back = [this] { first_ -= PageSize; };
        const auto more = [this] { first_ += PageSize; };
        if (first_ > 1) menu.Act(FunctionKey(16), lbl::PreviousPage, back).On(Key::PageUp, back);
        if (last != BuiltInPenStyles) menu.Act(FunctionKey(17), lbl::NextPage, more).On(Key::PageDown, more);
        if (args_.spacing) menu.Act(FunctionKey(18), lbl::PenSpacing, [this] { askSpacing_ = true; });
        menu.Exit();
        // The question is for a point so that the keys can be pressed, but a point itself chooses
        // nothing.
        return AskPoint(menu, args_.prompt.value_or(msg::ChoosePenStyle), [](Point) {});
    }

    PenStyleArgs& args_;
    int first_ = 1;
    bool askSpacing_ = false;
};

// Sets the line type, weight, colour, spacing, overshoot and pen line type that new entities get.
class LineStyleState final : public Command {
    // Handlers set the step, and the next Prompt asks the matching question. Most steps lead back
    // to Menu, while OvershootLength leads back to Overshoot.
    enum class Step { Menu, Weight, Colour, Spacing, Overshoot, OvershootLength };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskLineType();
        case Step::Weight:
            wrtlvli(lbl::LineWeight);
            return AskInteger(
                msg::EnterLineWeight, Style().weight, WeightDigits,
                [this](int weight) {
                    // After a weight below 1 the step stays at Weight, so the question comes
                    // again. The flag then suppresses the hint, which keeps the error readable,
                    // and the next valid weight clears it.
                    weightRejected_ = weight < 1;
                    if (weightRejected_) return wrterri(msg::WeightTooSmall);
                    Style().weight = weight;
                    step_ = Step::Menu;
                },
                Sign::Any, weightRejected_ ? Hint::No : Hint::Yes);
        case Step::Colour: return AskLayerColour();
        case Step::Spacing:
            wrtlvli(lbl::LineSpacing);
            return AskDistance(msg::EnterSpacing, Style().spacing, [this](double spacing) {
                Style().spacing = spacing;
                // The line type must get the spacing as well. ShowLineStyleStatus runs before the
                // menu is asked again and fetches the spacing from the line type, so the old value
                // would otherwise return.
                SetSpacingOfLineType(spacing);
                step_ = Step::Menu;
            });
        case Step::Overshoot: return AskOvershoot();
        case Step::OvershootLength:
            wrtlvli(lbl::ShowOvershoot);
            return AskDistance(msg::Overshoot, CurrentVars().display.globalOvershoot, [this](double length) {
                CurrentVars().display.globalOvershoot = length;
                step_ = Step::Overshoot;
            });
        }
        return Next::Return();
    }

    Next AskLineType() {
        wrtlvli(lbl::LineType);
        // Has to come before the question is built, because it may replace a line type that is out
        // of range, and the question passes that slot on.
        ShowLineStyleStatus();
        LineTypeNameArgs question{
            .prompt = msg::ChooseLineType, .slot = Style().lineType, .firstPageCount = 10, .page = page_};
        question.ownKeys = {{Key::ShiftF5, lbl::PenStyle},
                            {Key::ShiftF6, lbl::LineWeight},
                            {Key::ShiftF7, lbl::ByColour},
                            {Key::ShiftF8, lbl::LineSpacing},
                            {Key::ShiftF9, lbl::ShowOvershoot}};
        return Ask(StateId::LineTypeName, question, [this](LineTypeNameArgs& answer) -> std::optional<Next> {
            // Taken over for every kind of answer. After a key the list reopens on the same page,
            // and after a choice on the first, since Choose resets the page.
            page_ = answer.page;
            if (!answer.key) {
                Style().lineType = answer.slot;
                wrtltype();
                return std::nullopt;
            }
            switch (*answer.key) {
            case Key::ShiftF5:
                // Both values are passed in, so the spacing is present when the answer is
                // dereferenced. The slots run from 1 to 27 and fit the narrower type.
                return Ask(StateId::PickPenStyle, PenStyleArgs{Style().penStyle, Style().penFactor},
                           [](PenStyleArgs& pen) {
                               Style().penStyle = static_cast<std::uint8_t>(pen.penStyle);
                               Style().penFactor = *pen.spacing;
                           });
            case Key::ShiftF6: step_ = Step::Weight; break;
            case Key::ShiftF7: step_ = Step::Colour; break;
            case Key::ShiftF8: step_ = Step::Spacing; break;
            case Key::ShiftF9: step_ = Step::Overshoot; break;
            case Key::ShiftF10: return Next::Return();
            // Key::None and the manager's keys end up here. The step is still Menu, so the line
            // types are listed again.
            default: break;
            }
            return std::nullopt;
        });
    }

    Next AskLayerColour() {
        // Limits the name to 81 characters to bound the prompt's length. A shorter name is taken
        // whole.
        const std::string layer =
            GetLayerNameAt(CurrentDrawing(), CurrentVars().layers.current).substr(0, LongestLayerName);
        return AskColour(GetMsg(msg::ChooseLayerColour) + std::string(Trim(layer)) + ".", Style().colour,
                         [this](int colour) { TakeColour(colour); });
    }

    void TakeColour(int colour) {
        // The colour goes to two places, the style for new entities and the record of the current
        // layer. The record is a copy, so it takes effect only through lyr_put, and wrtlyr then
        // shows the layer as stored.
        Style().colour = colour;
        TLayerRec layer = CurrentLayerRec();
        layer.colour = static_cast<decltype(layer.colour)>(colour);
        lyr_put(layer);
        wrtlyr();
        step_ = Step::Menu;
    }

    Next AskOvershoot() {
        // Refers to the current variables and not to a local, so the handler below may hold it
        // after this method has returned.
        DisplayVars& display = CurrentVars().display;
        Menu menu(lbl::ShowOvershoot);
        menu.Choice(Key::F1, lbl::OwnOvershoot, display.useGlobalOvershoot, false);
        menu.Choice(Key::F2, lbl::UniformOvershoot, display.useGlobalOvershoot, true);
        menu.Toggle(Key::F3, lbl::Overshooting, display.overshoot, msg::OvershootOn, msg::OvershootOff);
        menu.Act(Key::F4, lbl::OvershootLength, [this] { step_ = Step::OvershootLength; });
        // Offered only under the uniform overshoot. The menu is built anew for each prompt, so the
        // key comes and goes with the choice on F1 and F2.
        if (display.useGlobalOvershoot) {
            menu.Act(
                Key::F6, lbl::HatchesOvershoot,
                [&display] {
                    ToggleWithMsg(display.hatchOvershoot, msg::HatchesOvershootOn, msg::HatchesOvershootOff);
                    // The switch changes how existing hatches are drawn, so the display has to be
                    // rebuilt and not merely repainted.
                    RegenerateAndRedraw(CurrentDrawing());
                },
                SwitchLook(display.hatchOvershoot));
        }
        menu.Back(step_, Step::Menu);
        // Other keys are swallowed, and the question stays open.
        menu.Otherwise([](Key) {});
        return AskPoint(menu, msg::ChooseOvershootRule, [](Point) {});
    }

    Step step_ = Step::Menu;
    int page_ = 0;
    bool weightRejected_ = false;  // the error line says why, and keeps saying it
};

}  // namespace

// Does more than report: it also corrects the current style, so callers rely on it after changing
// the line type.
void ShowLineStyleStatus() {
    Drawing& drawing = CurrentDrawing();
    TEntityStyleRec& style = drawing.Vars().style;
    // A slot outside the table falls back to the solid line before it is used for any lookup.
    if (style.lineType < SolidLineType || style.lineType > LastLineTypeSlot) style.lineType = SolidLineType;
    const line_desc& type = LineTypeOfDrawing(drawing, style.lineType);
    // The style's spacing is derived from the line type each time. Built-in types keep theirs in
    // the drawing's variables, and the others supply their factor, passed through UsableFactor.
    style.spacing = IsBuiltIn(style.lineType) ? drawing.Vars().lineTypes.builtInSpacings[style.lineType - 1]
                                              : UsableFactor(type.factor);
    WrtReport(GetMsg(msg::LineTypeIs) + type.name + ". " + GetMsg(msg::SpacingIs) + Distance(style.spacing) + ". " +
              GetMsg(msg::PenStyleIs) + WinLineTypeOfDrawing(drawing, style.penStyle).name + ". " +
              GetMsg(msg::PenSpacingIs) + Distance(style.penFactor) + ". ");
    wrtltype();
}

void StepLineType(bool forward) {
    const LineTypeTable& table = LineTypes(CurrentDrawing());
    int slot = Style().lineType;
    // Walks the slots in a ring and skips empty ones. The count limits the walk to one round, and
    // the built-in slots ensure that it finds a stop. Forward from the last slot wraps to the
    // solid line.
    for (int tries = 0; tries < LastLineTypeSlot; ++tries) {
        slot += forward ? 1 : -1;
        if (slot > LastLineTypeSlot) slot = SolidLineType;
        if (slot < SolidLineType) slot = LastLineTypeSlot;
        if (IsBuiltIn(slot) || table.Find(slot)) break;
    }
    Style().lineType = slot;
    // Also brings in the spacing that belongs to the new line type.
    ShowLineStyleStatus();
}

bool IsValidLineTypeName(std::string_view text) {
    // Refuses wildcards, angle brackets and control characters. The cast matters where char is
    // signed: an accented letter would be negative there and count as a control character. An
    // empty text passes.
    return std::ranges::none_of(text, [](char c) {
        return c == '*' || c == '?' || c == '<' || c == '>' || static_cast<unsigned char>(c) < ' ';
    });
}

void OpenLineTypeManager() {
    // Keeps the earlier mode so that the preview returns to it once the manager has closed,
    // whatever it was.
    const PreviewMode before = SetPreviewMode(PreviewMode::Off);  // the manager shows its own samples
    RunLineTypeManager(CurrentDrawing());
    SetPreviewMode(before);
}

void RegisterLineStyles() {
    // Assigns through the returned reference. The setting is read once, at registration, and
    // LineTypeNameState consults it at each prompt.
    ShowExternalLineTypes() = Read_Ini_Bool("LineTypes", "ShowExternal", true);
    RegisterState<LineStyleState>(StateId::LineType);
    RegisterState<LineTypeNameState, LineTypeNameArgs>(StateId::LineTypeName);
    RegisterState<PenStyleState, PenStyleArgs>(StateId::PickPenStyle);
}

}  // namespace zk
