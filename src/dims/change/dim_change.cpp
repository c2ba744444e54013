// Changes the settings of dimensions: the properties that the user flags take the values given here, in every
// dimension of a selection. A second mode moves, turns and resets the text of one dimension.
#include "dims/change/dim_change.h"

#include "base/text/lines.h"
#include "dims/change/dim_changes.h"
#include "dims/change/messages.h"
#include "dims/leader/dim_leader.h"
#include "dims/parts/dim_texts.h"
#include "dims/position/position_states.h"
#include "dims/settings/dim_settings.h"
#include "dims/styles/style_file.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "display/regenerate.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "geometry/angles.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/dimensions/value_text.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/texts/readable.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"
#include "text/styles/text_style.h"
#include "text/ui/font_dialog.h"

namespace zk {
namespace {

// Collects flags and values through menus, then applies them to each dimension that is selected.
// Prompt() shows the menu of step_, and the keys change step_, the flags in changes_ or the
// settings. Values are written straight into the dimension settings of the current drawing, from
// where ApplyDimChanges() gets them along with the flags, and a guard puts the settings back at
// the end. The text mode works on a copy of one dimension, which is erased from the picture until
// Store() or PutBack() draws it again.
DimensionVars& Dims() { return CurrentVars().dims; }
// Whether a size is typed as on paper or as in the drawing follows the general text settings, not
// those of dimensions. It is read anew at each question.
TypedSize SizesTyped() { return CurrentVars().text.sizeOnPaper ? TypedSize::OnPaper : TypedSize::InDrawing; }

// Puts the dimension settings back when the command ends, all but the font: a font that was chosen stays.
class DimSettingsGuard : Pinned {
public:
    // The copy is taken through drawing_, so drawing_ has to stay declared before saved_: members
    // are initialised in the order of their declaration.
    DimSettingsGuard() : drawing_(CurrentDrawing()), saved_(drawing_.Vars().dims) {}
    ~DimSettingsGuard() {
        DimensionVars& dims = drawing_.Vars().dims;
        // Starts from the saved copy and carries over just the two font fields, so a field added
        // to DimensionVars is restored without a change here.
        DimensionVars restored = saved_;
        restored.text.font = dims.text.font;
        restored.text.fontKind = dims.text.fontKind;
        dims = restored;
    }

private:
    // Held as a reference, so that the settings go back to the drawing they came from even if
    // another one is current by then. That drawing has to outlive the guard.
    Drawing& drawing_;
    DimensionVars saved_;
};

// A key that gives a setting a value, and flags it: pressed again for the value in force, it takes the flag away.
template <class E, class T>
void SetFlaggedValue(ChangeFlags<E>& flags, E flag, T& setting, T value, std::optional<Msg> report) {
    // Both tests are needed, as a setting starts with the drawing's own value. If aboveLine is
    // already true but not flagged, the first press of its key flags it and a second press clears
    // the flag. Pressing the opposite key while it is flagged changes the value and keeps the
    // flag. Clearing a flag leaves the setting as it is.
    if (flags[flag] && setting == value) {
        flags.Set(flag, false);
        return;
    }
    flags.Set(flag, true);
    setting = value;
    if (report) WrtReport(*report);
}

template <class E>
void SetFlaggedByte(ChangeFlags<E>& flags, E flag, bool& setting, bool value, std::optional<Msg> report) {
    SetFlaggedValue(flags, flag, setting, value, report);
}

// Serves enumerations as well as integers, as the terminator kind passes through it. T is deduced
// from both the setting and the value, so the two need the same type.
template <class E, class T>
void SetFlaggedInt(ChangeFlags<E>& flags, E flag, T& setting, T value, Msg report) {
    SetFlaggedValue(flags, flag, setting, value, std::optional(report));
}

template <class E>
KeyLook FlagLook(const ChangeFlags<E>& flags, E flag, bool also = true) {
    // `also` tells the keys of a pair apart, as they share one flag. With HorizontalInside flagged
    // and the setting true, F6 is lit and F7 is not; with the flag off, neither is.
    return SwitchLook(flags[flag] && also);
}

// A key that flags a property, and asks for its value once the flag is on.
template <class E>
Action<> Asking(ChangeFlags<E>& flags, E flag, std::function<Next()> question) {
    // The question runs only when the press turns the flag on. A second press clears the flag,
    // asks nothing and leaves the value, which is then offered as the default when the flag is set
    // again.
    return [&flags, flag, question]() -> std::optional<Next> {
        flags.Flip(flag);
        if (flags[flag]) return question();
        return std::nullopt;
    };
}

// A key of a pair that gives a switch one of its values.
template <class E>
Action<> Flagged(ChangeFlags<E>& flags, E flag, bool& setting, bool value, std::optional<Msg> report) {
    // The key runs after this function has returned, so flags and setting are held by reference
    // and must outlive the menu. Here the flags belong to the command and the setting to the
    // drawing.
    return [&flags, flag, &setting, value, report] { SetFlaggedByte(flags, flag, setting, value, report); };
}

// Asks again until the answer is above 0.
Next AskPositiveSize(Msg prompt, double& setting) {
    // An answer of 0 or -2 leaves the setting alone and returns the same question as the next
    // step. The prompt is captured by value, since the handler runs after this call has ended.
    return AskTextSize(prompt, setting, SizesTyped(), [prompt, &setting](double size) -> std::optional<Next> {
        if (size > 0) {
            setting = size;
            return std::nullopt;
        }
        return AskPositiveSize(prompt, setting);
    });
}

Next AskPositiveWeight(Msg prompt, int& setting) {
    // The same loop for whole numbers: 1 is the lowest weight it takes, and 0 asks again.
    return AskInteger(prompt, setting, 3, [prompt, &setting](int weight) -> std::optional<Next> {
        if (weight > 0) {
            setting = weight;
            return std::nullopt;
        }
        return AskPositiveWeight(prompt, setting);
    });
}

// Adds no lower bound of its own, unlike the two questions above, so it suits gaps and extensions,
// where 0 has a meaning.
Next AskSize(Msg prompt, double& setting) { return AskTextSize(prompt, setting, SizesTyped(), Into(setting)); }

// Main and the three group menus set up changes for many dimensions, while TextMode, Reset and
// MoveText deal with the place of texts. MoveText may be entered only through TakeDimension(),
// which fills dimension_ and shows the skeleton.
class DimChangeState final : public Command {
    enum class Step { Main, Text, Lines, Terminators, TextMode, Reset, MoveText };

    // Each call builds its menu from the flags and settings of that moment, which is how lit keys
    // and keys that come and go keep up with the last answer.
    Next Prompt() override {
        switch (step_) {
        case Step::Main: return AskMain();
        case Step::Text: return AskKey(SetDimTextChangeLabels(), msg::ChooseDimSetting);
        case Step::Lines: return AskKey(SetDimLineChangeLabels(), msg::ChooseDimSetting);
        case Step::Terminators: return AskKey(SetDimArrowChangeLabels(), msg::ChooseDimSetting);
        case Step::TextMode: return AskTextMode();
        case Step::Reset: return AskReset();
        case Step::MoveText: return AskTextPlace();
        }
        return Next::Return();
    }

    Next AskMain() {
        Menu menu(lbl::ChangeDimensions);
        menu.Act(
            Key::F8, lbl::DimTextSettings, [this] { OpenGroup(changes_.text, Step::Text); }, SwitchLook(changes_.text));
        menu.Act(
            Key::F9, lbl::DimLineSettings, [this] { OpenGroup(changes_.lines, Step::Lines); },
            SwitchLook(changes_.lines));
        menu.Act(
            Key::F10, lbl::DimTerminators, [this] { OpenGroup(changes_.terminators, Step::Terminators); },
            SwitchLook(changes_.terminators));
        menu.Act(Key::ShiftF2, lbl::MoveDimText, [this] { step_ = Step::TextMode; });
        menu.Act(Key::ShiftF5, lbl::LoadStyleFile, [this] {
            Lblsinit();
            return LoadDimStyleDialog([this](ExtensionOffsets) { FlagEverything(); });
        });
        menu.Exit();
        // Apply() changes neither step_ nor changes_, so a further selection gets the same
        // changes.
        return AskSelection(menu, msg::SelectDimsToChange, [this](const Selection& selection) { Apply(selection); });
    }

    void OpenGroup(bool& group, Step menu) {
        // Switching a group off keeps the flags inside it. With Size flagged, F8 in the main menu
        // turns the text group off; F8 again turns it on and opens its menu with Size still lit.
        group = !group;
        if (group) step_ = menu;
    }

    // A style file stands for every property.
    void FlagEverything() {
        changes_.text = changes_.lines = changes_.terminators = changes_.toDrawingSize = true;
        changes_.textFlags.SetAll(true);
        changes_.lineFlags.SetAll(true);
        changes_.terminatorFlags.SetAll(true);
        // Limits and Tolerances exclude each other, so they can't both stay on after SetAll().
        // They follow the loaded settings instead: with `show` on and `showLimits` off, only
        // Tolerances remains flagged. These lines therefore have to come after SetAll().
        changes_.lineFlags.Set(LineChange::Limits, Dims().tolerance.showLimits);
        changes_.lineFlags.Set(LineChange::Tolerances, Dims().tolerance.show);
        // The TrueType properties are kept in changes_ and not among the dimension settings, so
        // they have to be fetched separately.
        changes_.trueType = CurrentVars().text.trueType;
    }

    void Apply(const Selection& selection) {
        // The selection is const, so a copy is narrowed to dimensions; lines or texts that were
        // selected along with them are passed over.
        TModeRec dimensions = selection;
        mode_enttype(dimensions, EntityKind::Dimension);
        const TDrawingVars& vars = CurrentVars();
        const int count = ForEachSelected(dimensions, [this, &vars](TEntityRec& ent) {
            // The changes go into the record that Modify() hands over, not into `ent`. The layout
            // is remembered last, so that it belongs to the changed dimension.
            Modify(ent.addr, [this, &vars](TEntityRec& dimension) {
                ApplyDimChanges(dimension, changes_, vars);
                RememberDimensionLayout(dimension);
            });
        });
        WrtCountMsg(count, msg::DimensionsChanged);
    }

    // Each key is on while its property is flagged, and a pair shows which of its two values is given.
    Menu SetDimTextChangeLabels() {
        DimensionTextVars& text = Dims().text;
        ChangeFlags<TextChange>& flags = changes_.textFlags;
        using enum TextChange;
        Menu menu(lbl::DimTextSettings);
        menu.Act(Key::F1, lbl::DimTextSize,
                 Asking(flags, Size, [&text] { return AskPositiveSize(msg::EnterDimTextSize, text.size); }),
                 FlagLook(flags, Size));
        menu.Act(Key::F2, lbl::DimTextWeight,
                 Asking(flags, Weight, [&text] { return AskPositiveWeight(msg::EnterDimTextWeight, text.weight); }),
                 FlagLook(flags, Weight));
        menu.Act(Key::F3, lbl::SettingsSlant,
                 Asking(flags, Slant, [&text] { return AskTurn(msg::EnterTextSlant, text.slant, Into(text.slant)); }),
                 FlagLook(flags, Slant));
        menu.Act(Key::F4, lbl::SettingsAspect,
                 Asking(flags, Aspect,
                        [&text] {
                            return AskReal(msg::EnterTextAspect, text.aspect, [&text](double aspect) {
                                // An aspect of 0 is dropped without asking again. The flag stays
                                // on, so the former aspect is the one that gets applied.
                                if (aspect != 0) text.aspect = aspect;
                            });
                        }),
                 FlagLook(flags, Aspect));
        menu.Act(Key::F6, lbl::DimHorizontalInside,
                 Flagged(flags, HorizontalInside, text.horizontalInside, true, msg::TextHorizontalInside),
                 FlagLook(flags, HorizontalInside, text.horizontalInside));
        menu.Act(Key::F7, lbl::TextAlongInside,
                 Flagged(flags, HorizontalInside, text.horizontalInside, false, msg::TextAlongInside),
                 FlagLook(flags, HorizontalInside, !text.horizontalInside));
        menu.Act(Key::F9, lbl::DimHorizontalOutside,
                 Flagged(flags, HorizontalOutside, text.horizontalOutside, true, msg::TextHorizontalOutside),
                 FlagLook(flags, HorizontalOutside, text.horizontalOutside));
        menu.Act(Key::F10, lbl::TextAlongOutside,
                 Flagged(flags, HorizontalOutside, text.horizontalOutside, false, msg::TextAlongOutside),
                 FlagLook(flags, HorizontalOutside, !text.horizontalOutside));
        menu.Act(Key::ShiftF2, lbl::DimTextAbove, Flagged(flags, Above, text.aboveLine, true, msg::TextAboveLine),
                 FlagLook(flags, Above, text.aboveLine));
        menu.Act(Key::ShiftF3, lbl::TextInLine, Flagged(flags, Above, text.aboveLine, false, msg::TextInLine),
                 FlagLook(flags, Above, !text.aboveLine));
        menu.Act(Key::ShiftF5, lbl::DimTextGap,
                 Asking(flags, Gap, [&text] { return AskSize(msg::EnterDimTextGap, text.gap); }), FlagLook(flags, Gap));
        menu.Act(
            Key::ShiftF7, lbl::Font, [this] { EditFont(); }, FlagLook(flags, Font));
        menu.Act(Key::ShiftF8, lbl::DimTextColour,
                 Asking(flags, Colour,
                        [&text] { return AskColour(msg::EnterDimTextColour, text.colour, Into(text.colour)); }),
                 FlagLook(flags, Colour));
        menu.Exit([this] {
            // OpenGroup() switched the group on before anything was flagged. Taking the switch
            // from the flags here turns it off again if the user leaves with none set.
            changes_.text = changes_.textFlags.Any();
            step_ = Step::Main;
        });
        return menu;
    }

    // The dialog shows the lettering that dimensions get, and the fields that are flagged; those it leaves set are.
    void EditFont() {
        Drawing& drawing = CurrentDrawing();
        DimensionTextVars& text = drawing.Vars().dims.text;
        ChangeFlags<TextChange>& flags = changes_.textFlags;
        using enum TextChange;
        TTextStyleRec style = ShownTextStyle(drawing, FontDialogMode::DimensionText, {});
        // The `Set` marks carry the flags into the dialog and back out, so a property flagged by a
        // key shows as set there, and one cleared there loses its flag.
        style.sizeSet = flags[Size];
        style.weightSet = flags[Weight];
        style.slantSet = flags[Slant];
        style.aspectSet = flags[Aspect];
        style.fontSet = flags[Font];
        style.trueTypeSet = flags[TrueType];
        TTFProperties trueType = changes_.trueType;
        // Up to here only local copies have been touched, so leaving the dialog without accepting
        // changes no flag and no setting.
        if (!RunFontDialog(FontDialogMode::Selection, style, trueType)) return;
        flags.Set(Size, style.sizeSet);
        flags.Set(Weight, style.weightSet);
        flags.Set(Slant, style.slantSet);
        flags.Set(Aspect, style.aspectSet);
        flags.Set(Font, style.fontSet);
        flags.Set(TrueType, style.trueTypeSet);
        // Unusable values are skipped while the flag stays: a size of 0 that is marked as set
        // leaves text.size at, say, 2.5, and 2.5 is what gets applied. Slant has no such test, as
        // 0 simply means upright letters.
        if (style.sizeSet && style.size > 0) text.size = style.size;
        if (style.weightSet && style.weight > 0) text.weight = style.weight;
        if (style.slantSet) text.slant = style.slant;
        if (style.aspectSet && style.aspect != 0) text.aspect = style.aspect;
        if (style.fontSet) {
            // Name and kind of the font have to change together. These are also the two fields
            // that DimSettingsGuard doesn't put back.
            text.font = style.fontName;
            text.fontKind = style.fontKind;
        }
        if (style.trueTypeSet) changes_.trueType = trueType;
    }

    Menu SetDimLineChangeLabels() {
        DimensionLineVars& lines = Dims().lines;
        DimensionToleranceVars& tolerance = Dims().tolerance;
        ChangeFlags<LineChange>& flags = changes_.lineFlags;
        using enum LineChange;
        Menu menu(lbl::DimLineSettings);
        menu.Act(Key::F1, lbl::OmitFirstExtension,
                 Flagged(flags, SuppressFirst, lines.suppressFirst, true, msg::FirstExtensionOff),
                 FlagLook(flags, SuppressFirst, lines.suppressFirst));
        menu.Act(Key::F2, lbl::DrawFirstExtension,
                 Flagged(flags, SuppressFirst, lines.suppressFirst, false, msg::FirstExtensionOn),
                 FlagLook(flags, SuppressFirst, !lines.suppressFirst));
        menu.Act(Key::F4, lbl::OmitSecondExtension,
                 Flagged(flags, SuppressSecond, lines.suppressSecond, true, msg::SecondExtensionOff),
                 FlagLook(flags, SuppressSecond, lines.suppressSecond));
        menu.Act(Key::F5, lbl::DrawSecondExtension,
                 Flagged(flags, SuppressSecond, lines.suppressSecond, false, msg::SecondExtensionOn),
                 FlagLook(flags, SuppressSecond, !lines.suppressSecond));
        menu.Act(Key::F7, lbl::ExtensionOffset,
                 Asking(flags, Offset,
                        [&lines] {
                            return AskTextSize(
                                msg::EnterExtensionOffset, lines.firstOffset, SizesTyped(),
                                [&lines](double offset) { lines.firstOffset = lines.secondOffset = offset; });
                        }),
                 FlagLook(flags, Offset));
        menu.Act(Key::F8, lbl::Extension,
                 Asking(flags, Extension, [&lines] { return AskSize(msg::EnterExtension, lines.extension); }),
                 FlagLook(flags, Extension));
        menu.Act(Key::F9, lbl::DimLineSpacing,
                 Asking(flags, Increment, [&lines] { return AskSize(msg::EnterIncrement, lines.increment); }),
                 FlagLook(flags, Increment));
        menu.Act(Key::F10, lbl::Overshoot,
                 Asking(flags, Overshoot, [&lines] { return AskSize(msg::EnterOvershoot, lines.overshoot); }),
                 FlagLook(flags, Overshoot));
        menu.Act(
            Key::ShiftF4, lbl::Limits,
            [&flags] {
                // Unlike the pairs above, this key writes no setting: the flag itself is toggled,
                // through a local copy. Turning one of the two on clears the other, so at most one
                // is on, and pressing the lit key leaves both off.
                bool on = flags[Limits];
                ToggleWithMsg(on, msg::LimitsOn, msg::LimitsOff);
                flags.Set(Limits, on);
                flags.Set(Tolerances, false);
            },
            FlagLook(flags, Limits));
        menu.Act(
            Key::ShiftF5, lbl::Tolerances,
            [&flags] {
                bool on = flags[Tolerances];
                ToggleWithMsg(on, msg::TolerancesOn, msg::TolerancesOff);
                flags.Set(Tolerances, on);
                flags.Set(Limits, false);
            },
            FlagLook(flags, Tolerances));
        // Limits and tolerances share tolerance.plus and tolerance.minus; just the labels and
        // prompts differ. A plus tolerance of 0.1 is thus offered as the upper limit after a
        // switch to limits.
        if (flags[Limits] || flags[Tolerances]) {
            const bool limits = flags[Limits];
            menu.Act(Key::ShiftF6, limits ? lbl::UpperLimit : lbl::PlusTolerance, [limits, &tolerance] {
                return AskDistance(limits ? msg::EnterUpperLimit : msg::EnterPlusTolerance, tolerance.plus,
                                   Into(tolerance.plus));
            });
            menu.Act(Key::ShiftF7, limits ? lbl::LowerLimit : lbl::MinusTolerance, [limits, &tolerance] {
                return AskDistance(limits ? msg::EnterLowerLimit : msg::EnterMinusTolerance, tolerance.minus,
                                   Into(tolerance.minus));
            });
        }
        menu.Exit([this] {
            changes_.lines = changes_.lineFlags.Any();
            step_ = Step::Main;
        });
        return menu;
    }

    Menu SetDimArrowChangeLabels() {
        DimensionTerminatorVars& ends = Dims().terminators;
        ChangeFlags<TerminatorChange>& flags = changes_.terminatorFlags;
        using enum TerminatorChange;
        // Three keys share the flag Kind, so one of them is lit at most. Choosing another kind
        // while it is flagged moves the light; pressing the lit key clears the flag.
        const auto kind = [&flags, &ends](Terminator value, Msg report) {
            return [&flags, &ends, value, report] { SetFlaggedInt(flags, Kind, ends.kind, value, report); };
        };
        Menu menu(lbl::DimTerminators);
        menu.Act(Key::F1, lbl::ArrowKind, kind(Terminator::Arrow, msg::ArrowTerminators),
                 FlagLook(flags, Kind, ends.kind == Terminator::Arrow));
        menu.Act(Key::F2, lbl::TickEnds, kind(Terminator::Tick, msg::TickTerminators),
                 FlagLook(flags, Kind, ends.kind == Terminator::Tick));
        menu.Act(Key::F3, lbl::DotEnds, kind(Terminator::Dot, msg::DotTerminators),
                 FlagLook(flags, Kind, ends.kind == Terminator::Dot));
        menu.Act(Key::F5, lbl::TerminatorSize,
                 Asking(flags, Size,
                        [&ends] { return AskReal(TerminatorSizePrompt(ends.kind), ends.size, Into(ends.size)); }),
                 FlagLook(flags, Size));
        // One flag stands for two values, and ends.kind decides which: the ratio for arrows, the
        // weight for ticks. Dots have neither, so F6 is left out for them.
        if (ends.kind == Terminator::Arrow) {
            menu.Act(Key::F6, lbl::ArrowRatio,
                     Asking(flags, RatioOrWeight,
                            [&ends] { return AskReal(msg::EnterArrowRatio, ends.arrowRatio, Into(ends.arrowRatio)); }),
                     FlagLook(flags, RatioOrWeight));
        } else if (ends.kind == Terminator::Tick) {
            menu.Act(Key::F6, lbl::TickWeight,
                     Asking(flags, RatioOrWeight,
                            [&ends] {
                                return AskInteger(msg::EnterTerminatorWeight, ends.tickWeight, 3,
                                                  Into(ends.tickWeight));
                            }),
                     FlagLook(flags, RatioOrWeight));
        }
        // Filling is offered for arrows and dots only, and only once the kind is flagged. The
        // empty braces mean that no message is reported.
        if (ends.kind != Terminator::Tick && flags[Kind]) {
            menu.Act(
                Key::F7, lbl::FilledArrows, [&flags, &ends] { SetFlaggedByte(flags, Filled, ends.filled, true, {}); },
                FlagLook(flags, Filled, ends.filled));
            menu.Act(
                Key::F8, lbl::OpenArrows, [&flags, &ends] { SetFlaggedByte(flags, Filled, ends.filled, false, {}); },
                FlagLook(flags, Filled, !ends.filled));
        }
        menu.Act(Key::F9, lbl::TerminatorColour,
                 Asking(flags, Colour,
                        [&ends] { return AskColour(msg::EnterTerminatorColour, ends.colour, Into(ends.colour)); }),
                 FlagLook(flags, Colour));
        menu.Exit([this] {
            changes_.terminators = changes_.terminatorFlags.Any();
            step_ = Step::Main;
        });
        return menu;
    }

    // Text mode: a click takes the nearest dimension's text to move it, or puts it back while the reset is on.
    Next AskTextMode() {
        Menu menu(lbl::MoveDimText);
        menu.Act(
            Key::F1, lbl::ResetText,
            [this] {
                reset_ = true;
                step_ = Step::Reset;
            },
            SwitchLook(reset_));
        menu.Back(step_, Step::Main);
        return AskPoint(menu, msg::ClickDimensionText, [this](Point p) { TakeDimension(p); });
    }

    Next AskReset() {
        Menu menu(lbl::MoveDimText);
        menu.Act(
            Key::F10, lbl::ResetText,
            [this] {
                // This is the one place that clears reset_. Leaving with Back keeps it on, and a
                // click in the text mode then resets a dimension instead of taking its text.
                reset_ = false;
                step_ = Step::TextMode;
            },
            SwitchLook(reset_));
        menu.Back(step_, Step::Main);
        // The step stays at Reset, so one selection after another can be reset until the user
        // leaves.
        return AskSelection(menu, msg::SelectDimsToReset, [](const Selection& selection) {
            TModeRec dimensions = selection;
            mode_enttype(dimensions, EntityKind::Dimension);
            ForEachSelected(dimensions, [](TEntityRec& ent) {
                Modify(ent.addr, [](TEntityRec& dimension) { ResetDimText(dimension); });
            });
        });
    }

    static void ResetDimText(TEntityRec& dimension) {
        // Clears both marks before the layout is remembered, so that it is worked out without
        // them. The old angle stays in the record but has no effect on DragAngle() while dmtxtfix
        // is off.
        dimension.dim.dmtxtfix = false;
        dimension.dim.dmleader = false;
        RememberDimensionLayout(dimension);
    }

    void TakeDimension(Point at) {
        TModeRec search = mode_init();
        mode_lyr(search, Scan::AllLayers);
        mode_enttype(search, EntityKind::Dimension);
        const std::optional<TEntityRec> found = ent_near_pnt(at, search, ReportMiss::Yes);
        // On a miss, or for a dimension that may not be changed, the step stays at TextMode and
        // the next click tries again.
        if (!found || !MayChangeEntity(*found)) return;
        if (reset_) {
            Modify(found->addr, [](TEntityRec& dimension) { ResetDimText(dimension); });
            return;
        }
        // From here on the dimension is gone from the picture but not from the drawing. Each way
        // out of the MoveText step has to draw it again, as Store() and PutBack() do.
        dimension_ = *found;
        ent_draw_dl(dimension_, DrawMode::Erase);
        RepairPicture(CurrentDrawing());  // now, as it would wipe out the skeleton before the next input
        DrawDimSkeleton();
        step_ = Step::MoveText;
    }

    // The dimension's extension lines and its line, in its colour, while its text is away.
    void DrawDimSkeleton() {
        const DimensionPoints points = dimlin_points(dimension_.dim);
        const Segment pieces[] = {{points.firstExtensionStart, points.firstExtensionEnd},
                                  {points.secondExtensionStart, points.secondExtensionEnd},
                                  {points.firstFoot, points.secondFoot}};
        // These line records are built just for the temporary figure and never added to the
        // drawing.
        std::vector<TEntityRec> lines;
        for (const Segment& piece : pieces) {
            TEntityRec line = InitEntity(EntityKind::Line);
            line.colour = dimension_.colour;
            line.line = {piece.from, piece.to};
            lines.push_back(line);
        }
        skeleton_.Show(lines);
    }

    double DragAngle() const {
        const DimensionPart& dim = dimension_.dim;
        // A turn asked for with F1 comes before a stored angle, and a stored angle before the
        // dimension's own rule. For a dimension line at angle 0, the default turn of HalfPi sets
        // the text upright. The turn is added after ReadableAngle(), so it isn't corrected itself.
        if (turning_) return ReadableAngle(DimensionLineAngle(dim)) + turn_;
        if (dim.dmtxtfix) return dim.dmtang;
        return ReadableAngle(dim.dimtih ? 0 : DimensionLineAngle(dim));
    }

    static bool TwoTolerances(const DimensionPart& dim) {
        // True when the two tolerances have to be written separately. Plus 0.2 and minus 0.1 give
        // true, as do 0.2 and 0; equal values of 0.1 give false, and so do two different values
        // that are both below 0.
        return dim.dimtol && dim.dmtolp != dim.dmtolm && (dim.dmtolp > 0 || dim.dmtolm > 0);
    }

    Next AskTextPlace() {
        Menu menu(lbl::MoveDimText);
        menu.Act(
            Key::F1, lbl::TurnText,
            [this]() -> std::optional<Next> {
                // A second press ends the turning without a question, and turn_ keeps its value as
                // the default for the next time.
                turning_ = !turning_;
                if (!turning_) return std::nullopt;
                wrterri(msg::TextAngleGiven);
                return AskTurn(msg::EnterTextTurn, turn_, Into(turn_));
            },
            SwitchLook(turning_));
        menu.Act(Key::F3, lbl::TextOnLeader, [this] {
            // The skeleton goes before the leader command takes over. That command gets a copy of
            // the dimension, so dimension_ is untouched if no leader comes of it.
            skeleton_.Clear();
            return Ask(StateId::DimLeader, DimLeaderArgs{.dimension = dimension_}, [this](DimLeaderArgs& answer) {
                // A leader needs two points to have a line at all. With fewer, nothing is stored,
                // the skeleton returns and the step stays at MoveText.
                if (answer.dimension.dim.LeaderPoints().size() >= 2) {
                    // A fixed text place and a leader exclude each other: this path clears
                    // dmtxtfix, and a clicked place clears dmleader.
                    answer.dimension.dim.dmtxtfix = false;
                    Store(answer.dimension);
                } else {
                    DrawDimSkeleton();
                }
            });
        });
        menu.Exit([this] { PutBack(); });
        // Set again at each prompt, so the box at the cursor turns as soon as F1 has changed the
        // angle.
        ShowTextBox();
        return AskPoint(menu, msg::ClickChangedTextPlace, [this](Point p) {
            // Works on a copy, so dimension_ still matches the drawing if the update fails.
            TEntityRec moved = dimension_;
            DimensionPart& dim = moved.dim;
            const double angle = DragAngle();
            // Moves the point by half the text size, at a right angle to the text: for a size of 4
            // and an angle of 0, it goes up by 2.
            if (TwoTolerances(dim)) p = pnt_polar(p, angle + HalfPi, dim.dmtxtsz / 2);
            // The click supplies the place in the plane, while the height comes from the
            // dimension, so the text stays level with it.
            dim.txtpt = AtZ(p, dim.disbase);
            dim.dmtang = angle;
            dim.dmtxtfix = true;
            dim.dmleader = false;
            Store(moved);
        });
    }

    // The box of the text at the cursor, in the dimension's units and lettering.
    void ShowTextBox() const {
        const DimensionPart& dim = dimension_.dim;
        const ValueText text = LetterDimensionValue(dim, dim.dmdis, DrawingDimUnits(CurrentDrawing()));
        // Limits and unequal tolerances take two lines, so a text size of 3 gives a box 6 high;
        // otherwise it is 3.
        const double height = dim.dimlim || TwoTolerances(dim) ? 2 * dim.dmtxtsz : dim.dmtxtsz;
        SetDimTextBoxDrag(text.width, DragAngle(), height);
    }

    void Store(TEntityRec moved) {
        skeleton_.Clear();
        // The layout has to be in the record before ent_update() writes it.
        RememberDimensionLayout(moved);
        // If the update fails, dimension_ keeps its former state, and that is what the next line
        // draws, so the dimension returns to the picture either way.
        if (ent_update(moved)) dimension_ = moved;
        ent_draw_dl(dimension_, DrawMode::Draw);
        step_ = Step::TextMode;
    }

    void PutBack() {
        // Nothing has been written to the drawing at this point, so clearing the skeleton and
        // drawing the old record undoes the whole step.
        skeleton_.Clear();
        ent_draw_dl(dimension_, DrawMode::Draw);
        step_ = Step::TextMode;
    }

    // Declared first, so that it saves the settings before the other members exist and restores
    // them after they are gone.
    const DimSettingsGuard saved_;
    Step step_ = Step::Main;
    // Lasts for the whole command, so flags survive moves between menus. Most of the values
    // belonging to them are in the drawing's settings, not here.
    DimChanges changes_;
    bool reset_ = false;
    // Neither Store() nor PutBack() resets the turning, so the next dimension that is taken starts
    // with the same turn.
    bool turning_ = false;
    double turn_ = HalfPi;  // of the text to the dimension line, while turning
    TEntityRec dimension_;  // whose text is being moved
    TemporaryFigure skeleton_;
};

}  // namespace

// The class is private to this file, so the state id is how other code reaches the command, and
// this has to run before that id is asked for.
void RegisterDimChange() { RegisterState<DimChangeState>(StateId::ChangeDim); }

}  // namespace zk
