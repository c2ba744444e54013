/*
 * Runs the menus for dimension text, lines, terminators and automatic dimensioning, which write
 * straight into the variables of the current drawing. A shared base class keeps the calling
 * command, by which the menus choose their keys, and a flag that says when the summary is due.
 * Each prompt builds its menu afresh, so a changed setting shows at once in the keys offered.
 * Rounding alters dimensions that are already drawn, so it goes through ChangeWithDimensionRedraw,
 * which swaps old and new values around each picture.
 */
#include "dims/settings/dim_settings.h"

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "dims/settings/messages.h"
#include "display/draw_entity.h"
#include "display/redraw_affected.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/scales.h"
#include "platform/break_poll.h"
#include "text/messages.h"
#include "text/styles/text_style.h"
#include "text/ui/font_dialog.h"

namespace zk {
namespace {

// A line spacing below this counts as none and switches fixed spacing off.
constexpr double SmallestIncrement = 1e-12;

// Vars and Dims give references to the live variables, so a handler that stores through them
// changes the drawing at once; there is no step that confirms or undoes the change.
TDrawingVars& Vars() { return CurrentVars(); }
DimensionVars& Dims() { return CurrentVars().dims; }

std::string Distance(double value) { return cvdisst(value, Vars().units.distance); }
// Looked up for each question, so a change between paper and drawing sizes holds from the next
// question on.
TypedSize SizesTyped() { return Vars().text.sizeOnPaper ? TypedSize::OnPaper : TypedSize::InDrawing; }

// [General] "TxtScale" FALSE keeps the page keys from stepping the drawing scale.
bool ScaleKeysOff() { return EqualNoCase(Read_Ini_String("General", "TxtScale"), "FALSE"); }

// What every menu shares: a caller, a step for the question that a key asks, and a summary that is written on entry
// and after every answer, but not over the report of a switch.
class DimSettingsMenu : public Command {
protected:
    // Only the caller is copied, so the record need not outlive the menu.
    explicit DimSettingsMenu(const DimSettingsArgs& args) : caller_(args.caller) {}

    bool Linear() const { return caller_ == DimCaller::Linear; }
    bool Angular() const { return caller_ == DimCaller::Angular; }
    bool Radial() const { return caller_ == DimCaller::Diameter || caller_ == DimCaller::Radius; }

    // The summary is written again once the question is answered.
    template <class F>
    Action<> Asking(F question) {
        // The flag is set before the question is asked, not in its answer, so the summary is also
        // due again when the question ends without a value. The action keeps this and its own copy
        // of the question.
        return [this, question] {
            summaryDue_ = true;
            return question();
        };
    }

    Next Wait(const Menu& menu, Label title) {
        wrtlvli(title);
        if (summaryDue_) WrtReport(Summary());
        summaryDue_ = false;
        return AskKey(menu, msg::ChooseDimSetting);
    }

    virtual std::string Summary() const = 0;

    DimCaller caller_;
    bool summaryDue_ = true;
};

// A size in the drawing, typed as the drawing gives its sizes.
Next AskSize(Msg prompt, double& setting, bool positiveOnly = false) {
    // With positiveOnly, a size of zero or less is dropped without a message and the old one
    // stays. The setting is held by reference until the answer arrives, so it must be a lasting
    // variable and not a local one.
    return AskTextSize(prompt, setting, SizesTyped(), [&setting, positiveOnly](double size) {
        if (!positiveOnly || size > 0) setting = size;
    });
}

// This menu asks for a point instead of a key, so it cannot use Wait. Prompt writes the title and
// the summary and clears the flag itself, and a change to those steps in Wait has to be made here
// too.
class DimTextSettingsState final : public DimSettingsMenu {
public:
    explicit DimTextSettingsState(const DimSettingsArgs& args = {}) : DimSettingsMenu(args) {}

private:
    Next Prompt() override {
        DimensionTextVars& text = Dims().text;
        Menu menu;
        menu.Act(Key::F1, lbl::DimTextSize,
                 Asking([&text] { return AskSize(msg::EnterDimTextSize, text.size, true); }));
        menu.Act(Key::F2, lbl::DimTextWeight, Asking([&text] {
                     return AskInteger(msg::EnterDimTextWeight, text.weight, 3, [&text](int weight) {
                         // Zero and negative weights are dropped, which leaves the old weight in
                         // force.
                         if (weight > 0) text.weight = weight;
                     });
                 }));
        menu.Act(Key::F3, lbl::SettingsSlant,
                 Asking([&text] { return AskTurn(msg::EnterTextSlant, text.slant, Into(text.slant)); }));
        menu.Act(Key::F4, lbl::SettingsAspect, Asking([&text] {
                     return AskReal(msg::EnterTextAspect, text.aspect, [&text](double aspect) {
                         // Zero alone is refused here; a negative aspect would be stored.
                         if (aspect != 0) text.aspect = aspect;
                     });
                 }));
        if (Linear()) {
            menu.Toggle(Key::F6, lbl::DimHorizontalInside, text.horizontalInside, msg::TextHorizontalInside,
                        msg::TextAlongInside);
            menu.Toggle(Key::F7, lbl::DimHorizontalOutside, text.horizontalOutside, msg::TextHorizontalOutside,
                        msg::TextAlongOutside);
            menu.Toggle(Key::F8, lbl::DimTextAbove, text.aboveLine, msg::TextAboveLine, msg::TextInLine);
            menu.Act(Key::F9, lbl::DimTextGap, Asking([&text] { return AskSize(msg::EnterDimTextGap, text.gap); }));
        }
        // The linear menu has used F6 to F9 above, so the switch moves to F10 there. The radial
        // menu has F6 free.
        const Key placeKey = Linear() ? Key::F10 : Key::F6;
        if (Linear() || Radial()) {
            menu.Toggle(placeKey, lbl::PlaceTextItself, text.placeAutomatically, msg::TextPlacedAutomatically,
                        msg::TextPlacedByHand);
        }
        // For linear dimensions the switch is offered only while they are not associative. It sets
        // the capitals of the drawing's text, not a value kept for dimensions alone.
        if (!Linear() || !Dims().associative) {
            menu.Toggle(Key::ShiftF1, lbl::AllCaps, Vars().text.allCaps, msg::AllCapsOn, msg::AllCapsOff);
        }
        menu.Act(Key::ShiftF2, lbl::DimTextColour,
                 Asking([&text] { return AskColour(msg::EnterDimTextColour, text.colour, Into(text.colour)); }));
        menu.Act(Key::ShiftF5, lbl::Font, [this] { EditFont(); });
        // The page keys need sizes on paper as well as the permission of the ini file. The first
        // is looked up at each prompt, the second was read when the menu was made.
        if (Vars().text.sizeOnPaper && !scaleKeysOff_) {
            menu.On(Key::PageUp, [] { StepScale(1); });
            menu.On(Key::PageDown, [] { StepScale(-1); });
        }
        menu.Exit();
        wrtlvli(lbl::DimTextSettings);
        if (summaryDue_) WrtReport(Summary());
        summaryDue_ = false;
        // A click only stands in for a key here: it places nothing.
        return AskPoint(menu, msg::ChooseDimSetting, [](Point) {});
    }

    std::string Summary() const override {
        const TDrawingVars& vars = Vars();
        const DimensionTextVars& text = vars.dims.text;
        std::string line = GetMsg(msg::TextSizeIs) + Distance(text.size);
        line += GetMsg(msg::WithWeight) + cvintst(text.weight);
        line += GetMsg(msg::WithSlant) + cvangst(text.slant, vars.units);
        line += GetMsg(msg::WithAspect) + cvrllst(text.aspect);
        if (Linear()) line += GetMsg(msg::WithTextGap) + Distance(text.gap);
        return line;
    }

    void EditFont() {
        Drawing& drawing = CurrentDrawing();
        TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
        TTFProperties trueType = drawing.Vars().text.trueType;
        RunFontDialog(FontDialogMode::DimensionText, style, trueType);
        // Set by hand, because this key does not go through Asking.
        summaryDue_ = true;
    }

    // The scale moves only within the list; the size on paper is reported either way.
    static void StepScale(int by) {
        Drawing& drawing = CurrentDrawing();
        TDrawingVars& vars = drawing.Vars();
        const int index = vars.plot.scaleIndex + by;
        // Scale indexes count from 1. At index 1, a step of -1 gives 0 and is ignored, as is a
        // step past the count.
        if (index >= 1 && index <= vars.lists.scales.count) SetPlotScaleIndex(drawing, index);
        // scaleIndex is read again after the change, so the report shows the scale in force,
        // whether or not the step was taken.
        WrtReport(GetMsg(msg::PaperSizeIs) + Distance(ToPaperSize(drawing, vars.dims.text.size)) +
                  GetMsg(msg::AtDrawingScale) + ScaleName(vars.lists.scales, vars.plot.scaleIndex));
    }

    // Kept for the life of the menu, so a change to the ini file shows when the menu is next
    // opened.
    bool scaleKeysOff_ = ScaleKeysOff();
};

// Unit systems whose values can be rounded to an increment.
bool RoundingApplies(UnitSystem system) {
    // Decides only whether the menu offers the rounding key; the stored rounding settings are not
    // touched.
    return system != UnitSystem::DecimalInches && system != UnitSystem::GroupedMillimetres;
}

double& RoundingIncrement() {
    DimensionRounding& rounding = Dims().rounding;
    // Metric and imperial units each keep an increment of their own, so a change of units does not
    // overwrite the other. Call this again for each use: a reference that is held across a change
    // of units would still point to the increment of the old system.
    return IsMetric(Vars().units.distance.unitSystem) ? rounding.metricIncrement : rounding.imperialIncrement;
}

// Changes how dimensions round, and draws them again where that changes their values.
template <class T>
void SetRoundingWithRedraw(T& setting, T value) {
    // An equal value returns at once, which spares a redraw of all dimensions.
    if (setting == value) return;
    // The old value is copied before anything changes, since the redraw needs to set the old and
    // the new value in turn for each dimension.
    const T old = setting;
    ChangeWithDimensionRedraw([&setting, value] { setting = value; }, [&setting, old] { setting = old; });
}

// Holds two menus in one state. rounding_ chooses which one Prompt shows, so leaving the rounding
// menu leads back to the line settings instead of out of the state.
class DimLineSettingsState final : public DimSettingsMenu {
public:
    explicit DimLineSettingsState(const DimSettingsArgs& args = {}) : DimSettingsMenu(args) {}

private:
    Next Prompt() override { return rounding_ ? AskRounding() : AskMain(); }

    Next AskMain() {
        DimensionLineVars& lines = Dims().lines;
        DimensionToleranceVars& tolerance = Dims().tolerance;
        Menu menu;
        if (Linear()) {
            // The setting says that the line is suppressed, while the key stands for a line that
            // is shown. The look is therefore inverted, and the message for off comes first, as it
            // belongs to the value true.
            menu.Act(
                Key::F1, lbl::FirstExtension,
                [&lines] { ToggleWithMsg(lines.suppressFirst, msg::FirstExtensionOff, msg::FirstExtensionOn); },
                SwitchLook(!lines.suppressFirst));
            menu.Act(
                Key::F2, lbl::SecondExtension,
                [&lines] { ToggleWithMsg(lines.suppressSecond, msg::SecondExtensionOff, msg::SecondExtensionOn); },
                SwitchLook(!lines.suppressSecond));
        }
        // Linear dimensions lose this key while din is on. The other menus offer it either way.
        if (!Linear() || !lines.din) {
            menu.Act(Key::F4, lbl::ExtensionOffset, Asking([&lines] {
                         return AskTextSize(
                             msg::EnterExtensionOffset, lines.firstOffset, SizesTyped(),
                             [&lines](double offset) { lines.firstOffset = lines.secondOffset = offset; });
                     }));
        }
        menu.Act(Key::F5, lbl::Extension, Asking([&lines] { return AskSize(msg::EnterExtension, lines.extension); }));
        if (Linear()) {
            menu.Act(Key::F6, lbl::DimLineSpacing, Asking([&lines] {
                         return AskTextSize(msg::EnterIncrement, lines.increment, SizesTyped(), [&lines](double step) {
                             // The sign is dropped, so -7 is stored as 7. A spacing of practically
                             // zero leaves no distance to hold the line at, so fixed spacing goes
                             // off with it.
                             lines.increment = std::abs(step);
                             if (lines.increment < SmallestIncrement) lines.fixedDistance = false;
                         });
                     }));
            menu.Act(Key::F7, lbl::Overshoot,
                     Asking([&lines] { return AskSize(msg::EnterOvershoot, lines.overshoot); }));
            if (lines.increment > 0) {
                menu.Toggle(Key::F8, lbl::FixedSpacing, lines.fixedDistance, msg::FixedSpacingOn, msg::FixedSpacingOff);
            }
            // Nothing is reported for this switch. The look of the key shows its state, and the
            // key for the extension offset comes or goes with it at the next prompt.
            menu.Act(
                Key::F10, lbl::DinStandard, [&lines] { lines.din = !lines.din; }, SwitchLook(lines.din));
        } else if (Radial()) {
            menu.Act(Key::F7, lbl::DimCentreMark,
                     Asking([&lines] { return AskSize(msg::EnterCentreMark, lines.centreMark); }));
        }
        // The rounding increments are distances, so the menu for angular dimensions leaves them
        // out.
        if (!Angular() && RoundingApplies(Vars().units.distance.unitSystem)) {
            menu.Act(Key::ShiftF2, lbl::Rounding, [this] { rounding_ = true; });
        }
        // Limits and tolerances exclude each other. Each key flips its own flag and clears the
        // other, even when it switches off, so after either key at most one of the two is on.
        menu.Act(
            Key::ShiftF4, lbl::Limits,
            [&tolerance] {
                ToggleWithMsg(tolerance.showLimits, msg::LimitsOn, msg::LimitsOff);
                tolerance.show = false;
            },
            SwitchLook(tolerance.showLimits));
        menu.Act(
            Key::ShiftF5, lbl::Tolerances,
            [&tolerance] {
                ToggleWithMsg(tolerance.show, msg::TolerancesOn, msg::TolerancesOff);
                tolerance.showLimits = false;
            },
            SwitchLook(tolerance.show));
        if (tolerance.show || tolerance.showLimits) AddToleranceKeys(menu, tolerance);
        return Wait(menu.Exit(), lbl::DimLineSettings);
    }

    void AddToleranceKeys(Menu& menu, DimensionToleranceVars& tolerance) {
        // Limits and tolerances share the same stored numbers; only labels and prompts differ. A
        // plus tolerance of 0.2 is offered as the upper limit of 0.2 once the user changes over to
        // limits.
        const bool limits = tolerance.showLimits;
        // Angular dimensions store their tolerances apart from distances, so each key is given
        // both variables and picks one by the caller. The action runs after this method has
        // returned, so the references must lead to the drawing's variables.
        const auto ask = [this](Msg prompt, double& linear, double& angular) {
            return Asking([this, prompt, &linear, &angular] {
                return Angular() ? AskTurn(prompt, angular, Into(angular)) : AskDistance(prompt, linear, Into(linear));
            });
        };
        menu.Act(Key::ShiftF6, limits ? lbl::UpperLimit : lbl::PlusTolerance,
                 ask(limits ? msg::EnterUpperLimit : msg::EnterPlusTolerance, tolerance.plus, tolerance.anglePlus));
        menu.Act(Key::ShiftF7, limits ? lbl::LowerLimit : lbl::MinusTolerance,
                 ask(limits ? msg::EnterLowerLimit : msg::EnterMinusTolerance, tolerance.minus, tolerance.angleMinus));
    }

    Next AskRounding() {
        DimensionRounding& rounding = Dims().rounding;
        Menu menu(lbl::Rounding);
        menu.Act(
            Key::F1, lbl::RoundValues, [&rounding] { SetRoundingWithRedraw(rounding.on, !rounding.on); },
            SwitchLook(rounding.on));
        // How and to what values round matters only while rounding is on, so these keys are hidden
        // otherwise.
        if (rounding.on) {
            const auto method = [&rounding](RoundingMethod value, Msg report) {
                return [&rounding, value, report] {
                    // The report comes before the redraw, which has to go through the dimensions
                    // of the drawing. Choosing the method already in force repeats the report but
                    // redraws nothing.
                    WrtReport(report);
                    SetRoundingWithRedraw(rounding.method, value);
                };
            };
            menu.Act(Key::F3, lbl::RoundUp, method(RoundingMethod::Up, msg::RoundUp),
                     SwitchLook(rounding.method == RoundingMethod::Up));
            menu.Act(Key::F4, lbl::RoundNearest, method(RoundingMethod::Nearest, msg::RoundNearest),
                     SwitchLook(rounding.method == RoundingMethod::Nearest));
            menu.Act(Key::F5, lbl::RoundDown, method(RoundingMethod::Down, msg::RoundDown),
                     SwitchLook(rounding.method == RoundingMethod::Down));
            menu.Act(Key::F10, lbl::RoundingIncrement, [] {
                return AskDistance(msg::EnterRoundingIncrement, RoundingIncrement(), [](double increment) {
                    // The increment is looked up again when the answer arrives, for the unit
                    // system then in force. Zero and negative steps are refused, since values
                    // cannot be rounded to multiples of zero.
                    if (increment > 0) SetRoundingWithRedraw(RoundingIncrement(), increment);
                });
            });
        }
        menu.Exit([this] { rounding_ = false; });
        return AskKey(menu, msg::ChooseRounding);
    }

    std::string Summary() const override {
        const DimensionLineVars& lines = Dims().lines;
        std::string line;
        if (!lines.din) line += GetMsg(msg::ExtensionOffsetIs) + Distance(lines.firstOffset);
        line += GetMsg(msg::WithExtension) + Distance(lines.extension);
        if (Linear()) {
            line += GetMsg(msg::WithIncrement) + Distance(lines.increment);
            line += GetMsg(msg::WithOvershoot) + Distance(lines.overshoot);
        } else if (Radial()) {
            line += GetMsg(msg::WithCentreMark) + Distance(lines.centreMark);
        }
        // When din leaves out the offset, the line begins with a text meant to follow another.
        // Trimming takes away the blank in front of it.
        return std::string(TrimLeft(line));
    }

    bool rounding_ = false;
};

// The kind of terminator decides what the later keys offer: F6 asks for the ratio of an arrow or
// the weight of a tick, and is absent for a dot. Only the linear menu can change the kind; the
// others work on the one in force.
class DimTerminatorsState final : public DimSettingsMenu {
public:
    explicit DimTerminatorsState(const DimSettingsArgs& args = {}) : DimSettingsMenu(args) {}

private:
    Next Prompt() override {
        DimensionTerminatorVars& ends = Dims().terminators;
        Menu menu;
        if (Linear()) {
            // Builds the handler for one kind. It runs after Prompt has returned, so kind and
            // report are copied, while ends refers to the drawing's own variables.
            const auto choose = [&ends](Terminator kind, Msg report) {
                return [&ends, kind, report] {
                    ends.kind = kind;
                    WrtReport(report);
                };
            };
            menu.Act(Key::F1, lbl::ArrowEnds, choose(Terminator::Arrow, msg::ArrowTerminators),
                     SwitchLook(ends.kind == Terminator::Arrow));
            menu.Act(Key::F2, lbl::TickEnds, choose(Terminator::Tick, msg::TickTerminators),
                     SwitchLook(ends.kind == Terminator::Tick));
            menu.Act(Key::F3, lbl::DotEnds, choose(Terminator::Dot, msg::DotTerminators),
                     SwitchLook(ends.kind == Terminator::Dot));
        }
        // Asked and summed up as a plain number, not as a distance, so the unit format and the
        // choice of paper size have no effect on it.
        menu.Act(Key::F5, lbl::TerminatorSize,
                 Asking([&ends] { return AskReal(TerminatorSizePrompt(ends.kind), ends.size, Into(ends.size)); }));
        switch (ends.kind) {
        case Terminator::Arrow:
            menu.Act(Key::F6, lbl::ArrowRatio,
                     Asking([&ends] { return AskReal(msg::EnterArrowRatio, ends.arrowRatio, Into(ends.arrowRatio)); }));
            break;
        case Terminator::Tick:
            menu.Act(Key::F6, lbl::TickWeight, Asking([&ends] {
                         return AskInteger(msg::EnterTerminatorWeight, ends.tickWeight, 3, Into(ends.tickWeight));
                     }));
            break;
        case Terminator::Dot: break;
        }
        // A tick has no inside to fill, so the switch is offered for arrows and dots.
        if (ends.kind != Terminator::Tick) {
            menu.Toggle(Key::F7, lbl::FilledArrows, ends.filled, msg::ArrowsFilled, msg::ArrowsOpen);
        }
        menu.Act(Key::F10, lbl::TerminatorColour,
                 Asking([&ends] { return AskColour(msg::EnterTerminatorColour, ends.colour, Into(ends.colour)); }));
        return Wait(menu.Exit(), lbl::DimTerminators);
    }

    std::string Summary() const override {
        const DimensionTerminatorVars& ends = Dims().terminators;
        std::string line = GetMsg(msg::TerminatorSizeIs) + cvrllst(ends.size);
        if (ends.kind == Terminator::Arrow) line += GetMsg(msg::WithArrowRatio) + cvrllst(ends.arrowRatio);
        if (ends.kind == Terminator::Tick) line += GetMsg(msg::WithTickWeight) + cvintst(ends.tickWeight);
        return line;
    }
};

// These settings steer AutoDimState and AutoDimCollect, which read them when a fence is given. A
// change therefore affects the next fence and leaves dimensions already made alone.
class AutoDimSettingsState final : public DimSettingsMenu {
public:
    explicit AutoDimSettingsState(const DimSettingsArgs& args = {}) : DimSettingsMenu(args) {}

private:
    Next Prompt() override {
        AutoDimensionVars& automatic = Dims().automatic;
        Menu menu;
        const auto run = [&automatic](DimensionRun kind, Msg report) {
            return [&automatic, kind, report] {
                automatic.run = kind;
                WrtReport(report);
            };
        };
        menu.Act(Key::F1, lbl::Baseline, run(DimensionRun::Baseline, msg::BaselineRuns),
                 SwitchLook(automatic.run == DimensionRun::Baseline));
        menu.Act(Key::F2, lbl::Chain, run(DimensionRun::Chain, msg::ChainRuns),
                 SwitchLook(automatic.run == DimensionRun::Chain));
        menu.Act(
            Key::F4, lbl::EndsAndMarkers,
            [&automatic] {
                // Clearing the opposite switch keeps the two from being on together. With both on,
                // the collector would gather no markers and then reduce the run to its two ends.
                automatic.ignoreMarkers = false;
                ToggleWithMsg(automatic.markersOnly, msg::EndsAndMarkersOn, msg::EndsAndMarkersOff);
            },
            SwitchLook(automatic.markersOnly));
        menu.Act(
            Key::F5, lbl::NoMarkers,
            [&automatic] {
                automatic.markersOnly = false;
                ToggleWithMsg(automatic.ignoreMarkers, msg::NoMarkersOn, msg::NoMarkersOff);
            },
            SwitchLook(automatic.ignoreMarkers));
        menu.Toggle(Key::F6, lbl::OpeningEdges, automatic.openingEdges, msg::OpeningEdgesOn, msg::OpeningEdgesOff);
        menu.Act(Key::F8, lbl::SmallestAutoDistance, Asking([&automatic] {
                     // The answer is stored without a check here. AutoDimState takes a negative
                     // distance as 0, so the second point of the run is then accepted however near
                     // it lies.
                     return AskDistance(msg::EnterSmallestAutoDistance, automatic.minDistance,
                                        Into(automatic.minDistance));
                 }));
        menu.Act(Key::F9, lbl::AutoTolerance, Asking([&automatic] {
                     // Zero or less is a usable answer: the search falls back on its default of
                     // 0.1, and the fence is dragged as a plain line instead of a strip.
                     return AskDistance(msg::EnterAutoTolerance, automatic.missDistance, Into(automatic.missDistance));
                 }));
        menu.Toggle(Key::F10, lbl::AutoAllLayers, automatic.allLayers, msg::AutoAllLayersOn, msg::AutoAllLayersOff);
        menu.Toggle(Key::ShiftF2, lbl::StartAutomatic, automatic.startAtOnce, msg::StartAutomaticOn,
                    msg::StartAutomaticOff);
        return Wait(menu.Exit(), lbl::AutoDimSettings);
    }

    std::string Summary() const override {
        const AutoDimensionVars& automatic = Dims().automatic;
        return GetMsg(msg::SmallestAutoDistanceIs) + Distance(automatic.minDistance) + GetMsg(msg::WithAutoTolerance) +
               Distance(automatic.missDistance);
    }
};

}  // namespace

Msg TerminatorSizePrompt(Terminator kind) {
    // There is no default case, so that a compiler can warn when a new kind of terminator is added
    // without its prompt.
    switch (kind) {
    case Terminator::Arrow: return msg::EnterArrowSize;
    case Terminator::Tick: return msg::EnterTickSize;
    case Terminator::Dot: return msg::EnterDotSize;
    }
    return msg::EnterArrowSize;  // a kind from a damaged file
}

// Changes a setting that affects how dimensions look, and redraws them. Erasing has to retrace the
// picture as it was drawn, so the old value must be in force for it and the new one for drawing.
// Both functions run once for each dimension and must do nothing but set the value, so that
// repeating them does no harm.
void ChangeWithDimensionRedraw(const std::function<void()>& toNew, const std::function<void()>& toOld) {
    TModeRec mode = mode_init();
    mode_lyr(mode, Scan::AllLayers);
    mode_enttype(mode, EntityKind::Dimension);
    for (const TEntityRec& ent : Entities(mode)) {
        toOld();
        ent_draw_dl(ent, DrawMode::Erase);
        toNew();
        ent_draw_dl(ent, DrawMode::Draw);
        // A break ends the redrawing, not the change. If it comes after the third of ten
        // dimensions, the other seven keep their old pictures until they are next drawn.
        if (BreakRequested() != Break::None) break;
    }
    // Needed when the drawing has no dimensions, since the loop then never sets the new value.
    // After a loop that did run, it only repeats the last setting.
    toNew();
    ForgetErasedPictures(CurrentDrawing());
}

// A menu that is started without a record offers what a linear dimension uses.
template <class S>
void RegisterDimSettingsMenu(StateId id) {
    RegisterState(id, [](const std::any& args) -> std::unique_ptr<State> {
        // The record arrives as a pointer inside the any. Casting from the address of the any
        // gives null for an empty or different content instead of throwing, and the menu then
        // starts with a default record. A pointer that is given must not be null, as it is
        // followed at once.
        if (const auto* given = std::any_cast<DimSettingsArgs*>(&args)) return std::make_unique<S>(**given);
        return std::make_unique<S>();
    });
}

// Each menu class registered here must have a constructor that works both with a DimSettingsArgs
// and without one.
void RegisterDimSettings() {
    RegisterDimSettingsMenu<DimTextSettingsState>(StateId::DimTextSettings);
    RegisterDimSettingsMenu<DimLineSettingsState>(StateId::DimLineSettings);
    RegisterDimSettingsMenu<DimTerminatorsState>(StateId::DimTerminators);
    RegisterDimSettingsMenu<AutoDimSettingsState>(StateId::AutoDimSettings);
}

}  // namespace zk
