// The change command: the properties to change are switched on, each with its new value or from a sample entity,
// and every entity of a selection on an unlocked layer then takes them.
#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/ui/messages.h"
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "dims/arrows/messages.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "edit2d/change/change_values.h"
#include "edit2d/change/messages.h"
#include "edit2d/change/text_changes.h"
#include "edit2d/states.h"
#include "engine/command_flags.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_material.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/properties/messages.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"
#include "text/linetypes/line_styles.h"
#include "text/messages.h"
#include "text/ui/font_dialog.h"

namespace zk {
namespace {

using enum Property;

// The switches of the entity page, each with its key and the step that asks for its value.
struct Switch {
    // Press this key on the page and Flip turns the property on or off.
    Key key;
    Property property;
    Label label;
};

// AskEntityPage adds ShiftF5 to ShiftF9 itself, so a new row has to keep off those keys. A new row
// also needs a case in Flip's AskValue, or turning it on asks for no value.
const Switch EntitySwitches[] = {
    {Key::F8, LineType, lbl::ChangeLineType},        {Key::F9, Weight, lbl::ChangeWeight},
    {Key::F10, Colour, lbl::ChangeColour},           {Key::ShiftF1, Spacing, lbl::ChangeSpacing},
    {Key::ShiftF2, Overshoot, lbl::ChangeOvershoot}, {Key::ShiftF3, BaseZ, lbl::ChangeBaseZ},
    {Key::ShiftF4, TopZ, lbl::ChangeTopZ},
};

// AskMore puts the wall style on F8 while sampling, so a new row must not use that key.
const Switch MoreSwitches[] = {
    {Key::F1, PenStyle, lbl::ChangePenStyle},
    {Key::F2, PenSpacing, lbl::ChangePenSpacing},
    {Key::F3, Material, lbl::ChangeMaterial},
};

// A row of the text page. FlipText turns the property on or off and asks for its value where one
// can be typed.
struct TextSwitch {
    Key key;
    TextProperty property;
    Label label;
    bool onlyTyped;  // not offered while the values come from a sample
};

// Font has no row, because it goes through FlipFont and its dialog. TrueType has none either: that
// dialog or the key for all properties switches it. ShiftF5 to ShiftF7 are taken by the page.
const TextSwitch TextSwitches[] = {
    {Key::F8, TextProperty::Size, lbl::ChangeTextSize, false},
    {Key::F9, TextProperty::Weight, lbl::Weight, false},
    {Key::F10, TextProperty::Slant, lbl::SettingsSlant, false},
    {Key::ShiftF1, TextProperty::Aspect, lbl::SettingsAspect, false},
    {Key::ShiftF2, TextProperty::Contents, lbl::EditTexts, true},
    {Key::ShiftF3, TextProperty::Capitals, lbl::AllCaps, false},
    {Key::ShiftF8, TextProperty::Angle, lbl::TextAngle, true},
    {Key::ShiftF9, TextProperty::Justification, lbl::Justify, true},
};

// A row of the arrow page, handled by FlipArrow in the way FlipText handles a text row.
struct ArrowSwitch {
    Key key;
    ArrowProperty property;
    Label label;
};

// ShiftF6 and ShiftF7 belong to the sample keys of the page and are not free for new rows.
const ArrowSwitch ArrowSwitches[] = {
    {Key::F8, ArrowProperty::TextSize, lbl::ChangeArrowTextSize},
    {Key::F9, ArrowProperty::Size, lbl::ChangeArrowLength},
    {Key::F10, ArrowProperty::Style, lbl::ChangeArrowStyle},
    {Key::ShiftF1, ArrowProperty::Ratio, lbl::ChangeArrowRatio},
    {Key::ShiftF2, ArrowProperty::Weight, lbl::ChangeArrowWeight},
    {Key::ShiftF3, ArrowProperty::Colour, lbl::ChangeArrowColour},
};

// The order is that of the ArrowStyle values: AskArrowStyle casts the indices 0 to 4 to a style,
// and index 5 is the label of the symbol. A label moved here would sit on the wrong style.
const Label ArrowStyleLabels[] = {lbl::ArrowOpen,  lbl::ArrowClosed, lbl::ArrowHalfRound,
                                  lbl::ArrowRound, lbl::ArrowTick,   lbl::ArrowSymbol};

constexpr double SmallestAspect = 1e-6;  // the square root of the geometry's tolerance

// ApplyText narrows the selection to these kinds, so lines or walls caught in the same selection
// are passed over.
const KindSet TextKinds{EntityKind::Text, EntityKind::AttribText, EntityKind::PlainText, EntityKind::RichText};

// A style name passes only between objects of one kind: a door sample styles doors, and the walls
// and windows of the selection keep theirs. Any other kind of sample gives false for every entity.
bool IsWallObjectKind(const TEntityRec& sample, const TEntityRec& ent) {
    return IsOneOf(sample.kind, EntityKind::Wall, EntityKind::Door, EntityKind::Window) && ent.kind == sample.kind;
}

// The command is a set of steps, and step_ says which question Prompt asks next. Keys and answers
// change the switches, the values or step_, and the following Prompt shows the result. A selection
// is changed at once with typed values. While sampling_ is on it is kept in selection_ instead,
// and a sample step asks for the entity to copy from and then changes it. The entity, text and
// arrow pages each have their own values: values_, text_ and arrow_.
class ChangeState final : public Command {
    // Menu, Text and Arrow are the three pages. The other steps hang from one of them.
    enum class Step { Menu, More, Sample, Text, Contents, TextSample, Justify, Arrow, ArrowStyle, ArrowSample };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskEntityPage();
        case Step::More: return AskMore();
        case Step::Sample: return AskSample();
        case Step::Text: return AskTextPage();
        case Step::Contents: return AskContents();
        case Step::TextSample: return AskTextSample();
        case Step::Justify: return AskJustification();
        case Step::Arrow: return AskArrowPage();
        case Step::ArrowStyle: return AskArrowStyle();
        case Step::ArrowSample: return AskArrowSample();
        }
        // Each Step has its case above, so this is reached only if a new Step is added without
        // one.
        return Next::Return();
    }

    // The menu is built anew at each prompt, which is how the look of a key keeps up with its
    // switch.
    Next AskEntityPage() {
        Menu menu(lbl::Change);
        for (const Switch& s : EntitySwitches) {
            // Flip hands back a question only when a value has to be typed. With an empty result
            // the page is simply asked again.
            menu.Act(
                s.key, s.label, [this, s]() -> std::optional<Next> { return Flip(s.property); },
                SwitchLook(values_.On(s.property)));
        }
        menu.Act(
            Key::ShiftF5, lbl::MoreProperties, [this] { step_ = Step::More; }, SwitchLook(values_.AnyMoreSwitch()));
        menu.Act(
            Key::ShiftF6, lbl::TakeFromSample,
            [this] {
                sampling_ = !sampling_;
                wrtmsgi(sampling_ ? msg::SampleOn : msg::SampleOff);
            },
            SwitchLook(sampling_));
        // Typed values would need a question for each property, so switching on everything
        // together is offered only when a sample supplies them.
        if (sampling_) {
            menu.Act(Key::ShiftF7, lbl::AllProperties, [this] {
                values_.on.fill(true);
                // Scale and rotation need both: their switch in on, and one flag for each of their
                // six numbers, which ApplyMatrixChanges reads. With on alone the matrix would keep
                // its old numbers.
                values_.matrixOn.fill(true);
            });
        }
        menu.Act(Key::ShiftF8, lbl::TextProperties, [this] {
            // The text page starts with its switches and sampling off. Clearing capsShown_ as well
            // makes AskTextPage set the capitals switch up again, as on a first visit.
            ResetChangeValues();
            capsShown_ = false;
            step_ = Step::Text;
        });
        menu.Start(Key::ShiftF9, lbl::DimensionProperties, StateId::ChangeDim);
        menu.Exit();
        // After a change with typed values step_ is still Menu, so the same switches and values
        // are ready for another selection.
        return AskSelection(menu, msg::SelectToChange, [this](const Selection& s) { Apply(s); });
    }

    // A switch that is turned on asks for its value, unless the value is to come from a sample.
    std::optional<Next> Flip(Property p) {
        // A reference into values_, so the next line changes the stored switch and not a copy.
        bool& on = values_.On(p);
        on = !on;
        if (!on || sampling_) return std::nullopt;
        return AskValue(p);
    }

    // Asks for one value, with the present one offered, and writes the answer into values_. The
    // switch is on already when the question appears. Entities are not touched until a selection
    // reaches Apply.
    Next AskValue(Property p) {
        switch (p) {
        case LineType:
            return Ask(StateId::LineTypeName, LineTypeNameArgs{msg::ChooseNewLineType, values_.lineType},
                       [this](const LineTypeNameArgs& answer) {
                           // An answer that carries a key is not a choice of line type, so the old
                           // one stays.
                           if (!answer.key) values_.lineType = answer.slot;
                       });
        case Weight:
            wrtlvli(lbl::LineWeight);
            return AskInteger(
                msg::EnterNewWeight, values_.weight, 3,
                [this](int w) { values_.weight = static_cast<std::uint8_t>(w); }, Sign::Dropped);
        case Colour: return AskColour(msg::ChooseNewColour, values_.colour, [this](int c) { values_.colour = c; });
        case Spacing:
            wrtlvli(lbl::LineSpacing);
            return AskDistance(
                msg::EnterSpacing, values_.spacing, [this](double d) { values_.spacing = d; }, Sign::Dropped);
        case Overshoot:
            wrtlvli(lbl::ShowOvershoot);
            // An overshoot and the two elevations may be negative, so these questions go without
            // the dropped sign that the weight and the spacings have.
            return AskDistance(msg::EnterNewOvershoot, values_.overshoot, [this](double d) { values_.overshoot = d; });
        case BaseZ: return AskDistance(msg::EnterNewBaseZ, values_.baseZ, [this](double z) { values_.baseZ = z; });
        case TopZ: return AskDistance(msg::EnterNewTopZ, values_.topZ, [this](double z) { values_.topZ = z; });
        case PenStyle:
            return Ask(
                StateId::PickPenStyle, PenStyleArgs{.penStyle = values_.penStyle, .prompt = msg::ChooseNewPenStyle},
                [this](const PenStyleArgs& answer) { values_.penStyle = static_cast<std::uint8_t>(answer.penStyle); });
        case PenSpacing:
            wrtlvli(lbl::LineSpacing);
            return AskDistance(
                msg::EnterPenSpacing, values_.penSpacing, [this](double d) { values_.penSpacing = d; }, Sign::Dropped);
        case Material:
            return AskMaterial(msg::ChooseNewMaterial, values_.material,
                               [this](MaterialNumber m) { values_.material = static_cast<std::uint16_t>(m); });
        case KeepReadable:
        case Scale:
        case Rotation:
        case WallStyle:
        case FixedText:
        case PlotSized: break;  // only a sample gives these
        }
        // These properties have no question of their own, so the page of the current step is asked
        // again. Prompt goes by step_ and not by the property, so this does not come back here.
        return Prompt();
    }

    Next AskMore() {
        Menu menu(lbl::MoreProperties);
        for (const Switch& s : MoreSwitches) {
            menu.Act(
                s.key, s.label, [this, s]() -> std::optional<Next> { return Flip(s.property); },
                SwitchLook(values_.On(s.property)));
        }
        // A wall style cannot be typed: ApplySample is what hands it on, from the sample's object.
        // The key therefore turns the switch round without going through Flip.
        if (sampling_) {
            menu.Act(
                Key::F8, lbl::ChangeWallStyle, [this] { values_.On(WallStyle) = !values_.On(WallStyle); },
                SwitchLook(values_.On(WallStyle)));
        }
        menu.Back(step_, Step::Menu);
        return AskKey(menu, msg::ChooseMoreProperty);
    }

    // Takes a selection from the entity page. With typed values it changes the entities here; with
    // a sample it only stores the selection and moves on to AskSample.
    void Apply(const Selection& selection) {
        const BusyCursor busy;
        if (!values_.AnySwitchOn()) return wrterri(msg::NoPropertyChosen);
        selection_ = selection;
        // The filter goes into the stored copy, so entities on locked layers are also left out
        // when ApplySample reads selection_ later.
        mode_lyrlocked(selection_, LockFilter::Unlocked);
        if (sampling_) {
            // Said once here: a click that misses the sample puts its message on the same line.
            WrtCountMsg(static_cast<int>(SelectedAddresses(selection_).size()));
            step_ = Step::Sample;
            return;
        }
        // A matrix is taken apart and rebuilt only if one of its two switches is on. Otherwise
        // symbols keep their matrix exactly, with no rounding.
        const bool matrix = values_.On(Scale) || values_.On(Rotation);
        int count = 0;
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection_)) {
            // A break ends the loop between two entities. Those already done stay changed, and the
            // count covers just them.
            if (BreakRequested() != Break::None) break;
            auto ent = ent_get(address);
            // An address that gives no record is passed over and not counted.
            if (!ent) continue;
            // Erased while the record still has the old values. After the changes it would no
            // longer match what is on the screen.
            EraseFromScreen(*ent, Redraw::Yes);
            // Before ApplyEntityChanges, which is the one that stores the record: a matrix changed
            // after it would not be saved.
            if (matrix) ApplyMatrixChanges(*ent, values_);
            ApplyEntityChanges(*ent, values_);
            ent_draw_dl(*ent, DrawMode::Draw);
            ++count;
        }
        WrtCountMsg(count);
    }

    // Marks the waiting selection and asks for the sample. A click that finds nothing leaves step_
    // alone, so the question comes again.
    Next AskSample() {
        for (const lgl_addr address : SelectedAddresses(selection_)) highlight_.Add(address);
        wrtlvli(lbl::TakeFromSample);
        Menu menu(lbl::TakeFromSample);
        // Leaving gives up the sample but not the page: the switches and sampling_ stay as they
        // were.
        menu.Exit([this] {
            highlight_.Clear();
            step_ = Step::Menu;
        });
        return AskPoint(menu, msg::ClickSample, [this](Point p) { ApplySample(p); });
    }

    // Reads all values from the sample once and then gives the switched ones to each entity of the
    // selection. The sample may be part of the selection, since nothing is read from its record
    // while the values are handed out.
    void ApplySample(Point at) {
        const auto sample = ent_near_pnt(at, mode_init1(), ReportMiss::Yes);
        if (!sample) return;
        const BusyCursor busy;
        TakeSampleValues(*sample, values_);
        // Only a symbol or reference has a scale and rotation to give. After any other sample,
        // values_ still has its earlier ones, and applying those would turn or resize symbols for
        // no reason.
        const bool hasMatrix = KindHasMatrix(sample->kind);
        TZKArch* styled = ArchOf(*sample);
        // The name is copied out before the loop starts to change objects, one of which may be the
        // sample's own. It is empty if the sample has no such object, and IsWallObjectKind then
        // decides whether it is used at all.
        const std::string style = styled ? styled->GetStyleName() : std::string();
        int count = 0;
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection_)) {
            if (BreakRequested() != Break::None) break;
            // Ahead of reading the record, so an address without one loses its mark too.
            highlight_.Remove(address);
            auto ent = ent_get(address);
            if (!ent) continue;
            EraseFromScreen(*ent, Redraw::Yes);
            if (hasMatrix) ApplyMatrixChanges(*ent, values_);
            // The style goes to the object behind the entity, while ApplyEntityChanges writes the
            // record and stores it.
            if (values_.On(WallStyle) && IsWallObjectKind(*sample, *ent)) {
                if (TZKArch* arch = ArchOf(*ent)) arch->SetStyleName(style);
            }
            ApplyEntityChanges(*ent, values_);
            ent_draw_dl(*ent, DrawMode::Draw);
            ++count;
        }
        WrtCountMsg(count);
        // After a break the entities not reached are still marked, and this takes those marks
        // away.
        highlight_.Clear();
        step_ = Step::Menu;
    }

    // The text and arrow values from the current settings; every switch off, and values typed again.
    void ResetChangeValues() {
        text_ = CurrentTextChangeValues(CurrentDrawing());
        arrow_ = CurrentArrowChangeValues(CurrentDrawing());
        // Only the switches go off. Line type, colour, elevations and the other entity values keep
        // what was last typed or sampled, and are offered again in the next question.
        values_.on.fill(false);
        values_.matrixOn.fill(false);
        values_.scale = {1, 1, 1};
        values_.rotation = {};
        sampling_ = false;
    }

    // Ends a sample step of the text or arrow page, with the busy cursor shown while the marks of
    // a large selection are cleared.
    void UnhiliteAllBusy() {
        const BusyCursor busy;
        highlight_.Clear();
    }

    Next AskTextPage() {
        // The capitals switch starts as the drawing's switch was, and the drawing's follows it while the page shows.
        if (!capsShown_ && Read_Ini_Bool("General", "AllCaps Linked", true))
            text_.On(TextProperty::Capitals) = capsAtEntry_;
        // From now on the user's own choice holds: without this each new prompt would put the
        // switch back to the state at entry.
        capsShown_ = true;
        CurrentDrawing().Vars().text.allCaps = text_.On(TextProperty::Capitals);
        Menu menu(lbl::Change);
        for (const TextSwitch& s : TextSwitches) {
            // Every text has its own contents, angle and justification, so these rows are left out
            // while a sample gives the values.
            if (s.onlyTyped && sampling_) continue;
            menu.Act(
                s.key, s.label, [this, s]() -> std::optional<Next> { return FlipText(s.property); },
                SwitchLook(text_.On(s.property)));
        }
        menu.Act(
            Key::ShiftF5, lbl::Font, [this] { FlipFont(); }, SwitchLook(text_.On(TextProperty::Font)));
        menu.Act(
            Key::ShiftF6, lbl::TakeFromSample,
            [this] {
                sampling_ = !sampling_;
                wrtmsgi(sampling_ ? msg::SampleOn : msg::SampleOff);
                // Their rows disappear with sampling on, so a switch left on could not be seen or
                // turned off. They are cleared in both directions, and have to be chosen again
                // when sampling ends.
                for (const TextProperty p : {TextProperty::Contents, TextProperty::Angle, TextProperty::Justification})
                    text_.On(p) = false;
            },
            SwitchLook(sampling_));
        if (sampling_) {
            menu.Act(Key::ShiftF7, lbl::AllProperties, [this] {
                // Goes by the order of TextProperty, from its first value up to TrueType. A
                // property placed after TrueType is not switched on here, and ApplyText uses the
                // same limit when it looks for a switch.
                for (int i = 0; i <= static_cast<int>(TextProperty::TrueType); ++i) text_.on[i] = true;
                for (const TextProperty p : {TextProperty::Contents, TextProperty::Angle, TextProperty::Justification})
                    text_.On(p) = false;
            });
        } else {
            // The same key leads to the arrows when values are typed. The reset comes first, so
            // that no text switch is still on when the user returns.
            menu.Act(Key::ShiftF7, lbl::ArrowProperties, [this] {
                ResetChangeValues();
                step_ = Step::Arrow;
            });
        }
        menu.Exit([this] {
            ResetChangeValues();
            step_ = Step::Menu;
        });
        return AskSelection(menu, msg::SelectToChange, [this](const Selection& s) { ApplyText(s); });
    }

    // Turns a text switch round and, if it is now on and no sample is used, asks for the value.
    // Justification has a page instead of a question.
    std::optional<Next> FlipText(TextProperty p) {
        bool& on = text_.On(p);
        on = !on;
        if (!on || sampling_) return std::nullopt;
        // Part of the member text_, so the answers below can keep a reference to it after this
        // function has returned.
        TTextStyleRec& style = text_.style;
        switch (p) {
        case TextProperty::Size:
            // The drawing's setting decides whether the typed size is a size on paper or in the
            // drawing.
            return AskTextSize(msg::EnterTextSize, style.size,
                               CurrentDrawing().Vars().text.sizeOnPaper ? TypedSize::OnPaper : TypedSize::InDrawing,
                               [&style](double size) { style.size = size; });
        case TextProperty::Weight:
            return AskInteger(
                msg::EnterTextWeight, style.weight, 3, [&style](int w) { style.weight = w; }, Sign::Dropped);
        case TextProperty::Slant:
            return AskAngle(msg::EnterTextSlant, style.slant, [&style](double a) { style.slant = a; });
        case TextProperty::Aspect:
            return AskReal(msg::EnterTextAspect, style.aspect, [&style](double a) {
                // An aspect too close to zero would flatten the text, so the old one stays: 0 is
                // ignored, 0.8 is taken, and so is -0.8, since only the size of the number counts.
                if (std::abs(a) >= SmallestAspect) style.aspect = a;
            });
        case TextProperty::Angle:
            return AskAngle(msg::EnterTextAngle, text_.angle, [this](double a) { text_.angle = a; });
        // No question is returned. The changed step makes the next Prompt show the justification
        // page.
        case TextProperty::Justification: step_ = Step::Justify; return std::nullopt;
        // Contents are asked for text by text after the selection, in NextContents. The other
        // three have no value to type here.
        case TextProperty::Contents:
        case TextProperty::Font:
        case TextProperty::TrueType:
        case TextProperty::Capitals: return std::nullopt;
        }
        return std::nullopt;
    }

    // The dialog shows what is switched on, and what it confirms is switched on.
    void FlipFont() {
        using enum TextProperty;
        bool& on = text_.On(Font);
        on = !on;
        if (!on || sampling_) return;
        TTextStyleRec& style = text_.style;
        // The dialog reads and writes the flags in the style record, so the switches are copied in
        // before it and out after it.
        style.sizeSet = text_.On(Size);
        style.weightSet = text_.On(Weight);
        style.slantSet = text_.On(Slant);
        style.aspectSet = text_.On(Aspect);
        style.trueTypeSet = text_.On(TrueType);
        style.allCaps = text_.On(Capitals);
        // If the dialog is given up, only the font switch goes off again. The other switches have
        // not been copied back yet and stay as they were.
        if (!RunFontDialog(FontDialogMode::Selection, style, text_.trueType)) {
            on = false;
            return;
        }
        text_.On(Size) = style.sizeSet;
        text_.On(Weight) = style.weightSet;
        text_.On(Slant) = style.slantSet;
        text_.On(Aspect) = style.aspectSet;
        // Here the font switch can end up off although the key turned it on, if the dialog was
        // confirmed without a font.
        text_.On(Font) = style.fontSet;
        text_.On(TrueType) = style.trueTypeSet;
        text_.On(Capitals) = style.allCaps;
    }

    // Tells whether a switch is on among the indices from 0 up to and including last.
    bool AnyTextSwitch(int last) const {
        for (int i = 0; i <= last; ++i)
            if (text_.on[i]) return true;
        return false;
    }

    // Stores the text entities of the selection and takes one of three ways: wait for a sample,
    // ask for each text anew, or apply the typed values at once.
    void ApplyText(const Selection& selection) {
        const BusyCursor busy;
        selection_ = selection;
        mode_lyrlocked(selection_, LockFilter::Unlocked);
        selection_.kinds = TextKinds;
        if (sampling_) {
            // With a sample, only the properties up to TrueType count. With typed values, below,
            // every text property does.
            if (!AnyTextSwitch(static_cast<int>(TextProperty::TrueType))) return wrterri(msg::NoPropertyChosen);
            step_ = Step::TextSample;
            return;
        }
        if (!AnyTextSwitch(TextPropertyCount - 1)) return wrterri(msg::NoPropertyChosen);
        pending_ = SelectedAddresses(selection_);
        // A member and not a local, because with typed contents the count runs on over many
        // prompts.
        count_ = 0;
        if (text_.On(TextProperty::Contents)) {
            NextContents();
            return;
        }
        const TimeStampUpdate update;
        for (const lgl_addr address : pending_) {
            if (BreakRequested() != Break::None) break;
            auto ent = ent_get(address);
            if (!ent) continue;
            EraseFromScreen(*ent, Redraw::Yes);
            // Counted only if something was changed, but drawn in either case, since it has just
            // been erased.
            if (ApplyTextChanges(*ent, text_)) ++count_;
            ent_draw_dl(*ent, DrawMode::Draw);
        }
        pending_.clear();
        WrtCountMsg(count_);
    }

    // The next entity whose text is asked for, with the other switches applied; back to the page after the last.
    void NextContents() {
        while (!pending_.empty()) {
            auto ent = ent_get(pending_.front());
            if (ent) {
                EraseFromScreen(*ent, Redraw::Yes);
                // The entity stays erased and at the front of pending_ while its text is asked
                // for. AskContents finds it there, and FinishContents or the cancel key draws it
                // again.
                if (ApplyTextChanges(*ent, text_)) {
                    ++count_;
                    step_ = Step::Contents;
                    return;
                }
                ent_draw_dl(*ent, DrawMode::Draw);
            }
            // Nothing to ask about this one, so it leaves the list and the loop tries the next.
            pending_.erase(pending_.begin());
        }
        WrtCountMsg(count_);
        step_ = Step::Text;
    }

    // Closes the question for the front entity, whether or not its text was changed, and goes on
    // to the next.
    void FinishContents() {
        // Read anew, so that a text stored since the question was asked is the one drawn.
        if (auto ent = ent_get(pending_.front())) ent_draw_dl(*ent, DrawMode::Draw);
        // Must come before NextContents, which would otherwise ask for the same entity again.
        pending_.erase(pending_.begin());
        NextContents();
    }

    // Needs an entity at the front of pending_. NextContents makes sure of that by setting this
    // step only when it has found one.
    Next AskContents() {
        auto ent = ent_get(pending_.front());
        if (!ent) {
            FinishContents();
            // FinishContents has set step_ either to the next text or back to the page, and this
            // asks whichever it is.
            return Prompt();
        }
        Menu menu;
        // Stops at this text: it is drawn again and the rest of the list is dropped. Texts already
        // dealt with keep their changes.
        menu.Act(Key::ShiftF10, lbl::Cancel, [this] {
            if (auto shown = ent_get(pending_.front())) ent_draw_dl(*shown, DrawMode::Draw);
            pending_.clear();
            step_ = Step::Text;
        });
        if (ent->kind != EntityKind::Text) {
            // A text object and an attribute text are edited in their dialogs, with nothing typed here.
            (void)EditTextInDialog(*ent);
            FinishContents();
            return Prompt();
        }
        const std::string now(std::string_view(ent->text.content.string));
        return AskString(menu, msg::TypeTextAnew, {.text = now, .maxLength = 255}, [this](std::string typed) {
            while (!typed.empty() && typed.back() == ' ') typed.pop_back();
            // An empty answer, or one of spaces alone, leaves the text as it was. "Hall  " has
            // become "Hall" by now.
            if (!typed.empty()) {
                // The record read for the prompt is gone when the answer comes, so it is fetched
                // again by its address.
                if (auto text = ent_get(pending_.front())) {
                    text->text.content.string = typed;
                    ent_update(*text);
                }
            }
            FinishContents();
        });
    }

    // The counterpart of AskSample for texts: the picked text fills text_, and the stored
    // selection then takes what is switched on.
    Next AskTextSample() {
        for (const lgl_addr address : SelectedAddresses(selection_)) highlight_.Add(address);
        wrtlvli(lbl::TakeFromSample);
        Menu menu(lbl::TakeFromSample);
        menu.Exit([this] {
            UnhiliteAllBusy();
            step_ = Step::Text;
        });
        return AskPoint(menu, msg::ClickSample, [this](Point p) {
            TModeRec search = mode_init1();
            // The search is limited to texts, so a line lying nearer to the click is not taken as
            // the sample.
            search.kinds = KindSet{EntityKind::Text, EntityKind::AttribText, EntityKind::PlainText};
            const auto sample = ent_near_pnt(p, search, ReportMiss::Yes);
            if (!sample) return;
            const BusyCursor busy;
            TakeSampleTextValues(*sample, text_);
            int count = 0;
            const TimeStampUpdate update;
            for (const lgl_addr address : SelectedAddresses(selection_)) {
                highlight_.Remove(address);
                auto ent = ent_get(address);
                if (!ent) continue;
                EraseFromScreen(*ent, Redraw::Yes);
                // ApplyTextChanges reports whether the entity was changed, and an unchanged one is
                // still drawn but not counted.
                if (ApplyTextChanges(*ent, text_)) ++count;
                ent_draw_dl(*ent, DrawMode::Draw);
            }
            WrtCountMsg(count);
            UnhiliteAllBusy();
            step_ = Step::Text;
        });
    }

    // The keys write straight into text_.flags, and the page stays until its back key is used.
    // Nothing is applied before a selection is made on the text page.
    Next AskJustification() {
        TTextFlags& flags = text_.flags;
        // The menu actions run after this function has ended. They may hold flags by reference
        // because it belongs to text_, but the alignment has to be copied into each.
        const auto along = [&flags](HorizontalAlign to) { return [&flags, to] { flags.horizontal = to; }; };
        const auto upDown = [&flags](VerticalAlign to) { return [&flags, to] { flags.vertical = to; }; };
        wrtlvli(lbl::Justify);
        Menu menu(lbl::Justify);
        menu.Act(Key::F1, lbl::JustifyLeft, along(HorizontalAlign::Left),
                 SwitchLook(flags.horizontal == HorizontalAlign::Left));
        menu.Act(Key::F2, lbl::JustifyCentre, along(HorizontalAlign::Centre),
                 SwitchLook(flags.horizontal == HorizontalAlign::Centre));
        menu.Act(Key::F3, lbl::JustifyRight, along(HorizontalAlign::Right),
                 SwitchLook(flags.horizontal == HorizontalAlign::Right));
        menu.Act(Key::F5, lbl::JustifyTop, upDown(VerticalAlign::Top),
                 SwitchLook(flags.vertical == VerticalAlign::Top));
        menu.Act(Key::F6, lbl::JustifyMiddle, upDown(VerticalAlign::Middle),
                 SwitchLook(flags.vertical == VerticalAlign::Middle));
        // Text on its base line is shown under this key too, as it has no key of its own. Its
        // alignment stays BaseLine unless a key is pressed.
        menu.Act(Key::F7, lbl::JustifyBottom, upDown(VerticalAlign::Bottom),
                 SwitchLook(flags.vertical == VerticalAlign::Bottom || flags.vertical == VerticalAlign::BaseLine));
        menu.Toggle(Key::ShiftF2, lbl::Backwards, flags.backwards);
        menu.Toggle(Key::ShiftF3, lbl::UpsideDown, flags.upsideDown);
        menu.Back(step_, Step::Text);
        // Clicks in the drawing have no effect here, and the page is asked again.
        return AskPoint(menu, msg::ChooseJustification, [](Point) {});
    }

    Next AskArrowPage() {
        wrtlvli(lbl::ArrowProperties);
        Menu menu(lbl::ArrowProperties);
        for (const ArrowSwitch& s : ArrowSwitches) {
            menu.Act(
                s.key, s.label, [this, s]() -> std::optional<Next> { return FlipArrow(s.property); },
                SwitchLook(arrow_.On(s.property)));
        }
        menu.Act(
            Key::ShiftF6, lbl::TakeFromSample,
            [this] {
                sampling_ = !sampling_;
                wrtmsgi(sampling_ ? msg::SampleOn : msg::SampleOff);
            },
            SwitchLook(sampling_));
        // Unlike the text page, every arrow property can come from a sample, so all are switched
        // on.
        if (sampling_) menu.Act(Key::ShiftF7, lbl::AllProperties, [this] { arrow_.on.fill(true); });
        // The arrow page was opened from the text page and returns there, with all switches off
        // and typed values in force.
        menu.Exit([this] {
            ResetChangeValues();
            step_ = Step::Text;
        });
        return AskSelection(menu, msg::SelectToChange, [this](const Selection& s) { ApplyArrows(s); });
    }

    // Works as FlipText does: only a switch that has just gone on, without a sample, leads to a
    // question.
    std::optional<Next> FlipArrow(ArrowProperty p) {
        bool& on = arrow_.On(p);
        on = !on;
        if (!on || sampling_) return std::nullopt;
        // Belongs to the member arrow_, so the references held by the answers below remain valid.
        Arrowhead& head = arrow_.head;
        switch (p) {
        case ArrowProperty::TextSize:
            return AskTextSize(msg::EnterTextSize, head.textSize,
                               CurrentDrawing().Vars().text.sizeOnPaper ? TypedSize::OnPaper : TypedSize::InDrawing,
                               [&head](double size) { head.textSize = size; });
        case ArrowProperty::Size:
            return AskReal(
                msg::ChangeArrowSize, head.size, [&head](double size) { head.size = size; }, Sign::Dropped);
        // The style is chosen on a page of its own, shown by the next Prompt.
        case ArrowProperty::Style: step_ = Step::ArrowStyle; return std::nullopt;
        case ArrowProperty::Ratio:
            return AskReal(
                msg::ChangeArrowRatio, head.ratio, [&head](double r) { head.ratio = r; }, Sign::Dropped);
        case ArrowProperty::Weight:
            return AskInteger(
                msg::ChangeArrowWeight, head.weight, 3, [&head](int w) { head.weight = w; }, Sign::Dropped);
        case ArrowProperty::Colour:
            return AskColour(msg::ChooseArrowColour, head.colour, [&head](int c) { head.colour = c; });
        }
        return std::nullopt;
    }

    // F1 to F5 set one of the first five styles at once. F6 is apart from them, because a symbol
    // also needs a file.
    Next AskArrowStyle() {
        ArrowStyle& style = arrow_.head.style;
        wrtlvli(lbl::Arrows);
        Menu menu(lbl::Arrows);
        const Key keys[] = {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5};
        for (int i = 0; i < 5; ++i) {
            const auto to = static_cast<ArrowStyle>(i);
            menu.Act(
                keys[i], ArrowStyleLabels[i], [&style, to] { style = to; }, SwitchLook(style == to));
        }
        menu.Act(
            Key::F6, ArrowStyleLabels[5],
            [this]() -> Next {
                // Kept first, so that giving up the file question restores it. If the style was
                // Symbol already, it stays Symbol with the file chosen earlier.
                arrow_.previousStyle = arrow_.head.style;
                arrow_.head.style = ArrowStyle::Symbol;
                FileNameInFolderArgs question{.folder = FilePath(CurrentDrawing().Vars().templates.symbolFolder),
                                              .filter = GetMsg(msg::SymbolFileFilter),
                                              .title = msg::ArrowSymbolTitle};
                return Ask(StateId::GetFileNamePreset, std::move(question), [this](const FileNameInFolderArgs& answer) {
                    if (answer.name) {
                        arrow_.symbol = answer.name->string();
                    } else {
                        arrow_.head.style = arrow_.previousStyle;
                    }
                });
            },
            SwitchLook(style == ArrowStyle::Symbol));
        // Filling is offered only for these two styles. With another style the key is missing, but
        // arrow_.fill keeps its value.
        if (style == ArrowStyle::Closed || style == ArrowStyle::Circle) {
            menu.Toggle(Key::F8, lbl::ArrowFilled, arrow_.fill);
        }
        menu.Back(step_, Step::Arrow);
        return AskKey(menu, msg::ChooseArrowStyle);
    }

    // Like Apply, for arrows. The selection is cut down to polylines on unlocked layers before it
    // is stored.
    void ApplyArrows(const Selection& selection) {
        const BusyCursor busy;
        if (!std::ranges::any_of(arrow_.on, [](bool b) { return b; })) return wrterri(msg::NoPropertyChosen);
        selection_ = selection;
        mode_lyrlocked(selection_, LockFilter::Unlocked);
        selection_.kinds = KindSet{EntityKind::Polyline};
        if (sampling_) {
            step_ = Step::ArrowSample;
            return;
        }
        WrtCountMsg(ChangeArrows());
    }

    // Gives the switched values in arrow_ to the stored selection and returns how many arrows
    // changed. Typed and sampled values both come through here, so arrow_ must be filled first.
    int ChangeArrows() {
        int count = 0;
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection_)) {
            if (BreakRequested() != Break::None) break;
            auto ent = ent_get(address);
            // A polyline without the arrow attribute is no arrow. It is left before anything is
            // erased, so it needs no redraw.
            if (!ent || !FindArrowAttrib(*ent)) continue;
            highlight_.Remove(address);
            EraseFromScreen(*ent, Redraw::Yes);
            if (ApplyArrowChanges(*ent, arrow_)) ++count;
            // Fetched again by address, so that what is drawn is the arrow as stored after the
            // change.
            if (auto changed = ent_get(address)) ent_draw_dl(*changed, DrawMode::Draw);
        }
        return count;
    }

    // The counterpart of AskSample for arrows. It fills arrow_ from the clicked polyline and
    // leaves the loop to ChangeArrows.
    Next AskArrowSample() {
        for (const lgl_addr address : SelectedAddresses(selection_)) highlight_.Add(address);
        wrtlvli(lbl::TakeFromSample);
        Menu menu(lbl::TakeFromSample);
        menu.Exit([this] {
            UnhiliteAllBusy();
            step_ = Step::Menu;
        });
        return AskPoint(menu, msg::ClickSample, [this](Point p) {
            TModeRec search = mode_init1();
            search.kinds = KindSet{EntityKind::Polyline};
            const auto sample = ent_near_pnt(p, search, ReportMiss::Yes);
            if (!sample) return;
            TakeSampleArrowValues(*sample, arrow_);
            WrtCountMsg(ChangeArrows());
            // Still needed after ChangeArrows, which takes the marks only from the arrows it
            // handles and not from plain polylines or those left by a break.
            UnhiliteAllBusy();
            step_ = Step::Arrow;
        });
    }

    Step step_ = Step::Menu;
    ChangeValues values_ = EntryChangeValues(CurrentDrawing().Vars());
    // Shared by the three pages: on, switches ask for no values and a selection waits for a
    // sample.
    bool sampling_ = false;
    // Filtered by the Apply functions before a sample step reads it, so those steps do no
    // filtering of their own.
    Selection selection_;
    TextChangeValues text_ = CurrentTextChangeValues(CurrentDrawing());
    ArrowChangeValues arrow_ = CurrentArrowChangeValues(CurrentDrawing());
    std::vector<lgl_addr> pending_;  // whose texts are still to be typed anew
    int count_ = 0;
    // Must stay above caps_, which is initialised from it: members are set up in the order of
    // their declaration.
    const bool capsAtEntry_ = CurrentDrawing().Vars().text.allCaps;
    bool capsShown_ = false;
    // The drawing's capitals switch comes back as it was, however the command ends.
    const Override<bool> caps_{CurrentDrawing().Vars().text.allCaps, capsAtEntry_};
    // The entities marked while a sample is awaited. Both the answer and the exit of a sample step
    // clear it.
    Highlight highlight_;
};

}  // namespace

void RegisterChange() { RegisterState<ChangeState>(StateId::Change); }

}  // namespace zk
