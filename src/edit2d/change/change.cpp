// The change command: the properties to change are switched on, each with its new value or from a sample entity,
// and every entity of a selection on an unlocked layer then takes them.
#include <vector>

#include "arch/objects/arch_object.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "edit2d/change/change_values.h"
#include "edit2d/change/messages.h"
#include "edit2d/states.h"
#include "engine/command_flags.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_material.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/redraw.h"
#include "kernel/records/stamps.h"
#include "platform/break_poll.h"
#include "text/linetypes/line_styles.h"
#include "text/messages.h"

namespace zk {
namespace {

using enum Property;

// The switches of the entity page, each with its key and the step that asks for its value.
struct Switch {
    Key key;
    Property property;
    Label label;
};

const Switch EntitySwitches[] = {
    {Key::F8, LineType, lbl::ChangeLineType},        {Key::F9, Weight, lbl::ChangeWeight},
    {Key::F10, Colour, lbl::ChangeColour},           {Key::ShiftF1, Spacing, lbl::ChangeSpacing},
    {Key::ShiftF2, Overshoot, lbl::ChangeOvershoot}, {Key::ShiftF3, BaseZ, lbl::ChangeBaseZ},
    {Key::ShiftF4, TopZ, lbl::ChangeTopZ},
};

const Switch MoreSwitches[] = {
    {Key::F1, PenStyle, lbl::ChangePenStyle},
    {Key::F2, PenSpacing, lbl::ChangePenSpacing},
    {Key::F3, Material, lbl::ChangeMaterial},
};

bool IsWallObjectKind(const TEntityRec& sample, const TEntityRec& ent) {
    return IsOneOf(sample.kind, EntityKind::Wall, EntityKind::Door, EntityKind::Window) && ent.kind == sample.kind;
}

class ChangeState final : public Command {
    enum class Step { Menu, More, Sample };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskEntityPage();
        case Step::More: return AskMore();
        case Step::Sample: return AskSample();
        }
        return Next::Return();
    }

    Next AskEntityPage() {
        Menu menu(lbl::Change);
        for (const Switch& s : EntitySwitches) {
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
        if (sampling_) {
            menu.Act(Key::ShiftF7, lbl::AllProperties, [this] {
                values_.on.fill(true);
                values_.matrixOn.fill(true);
            });
        }
        menu.Act(Key::ShiftF8, lbl::TextProperties, [] { NotAvailable(LblGetText(lbl::TextProperties)); });
        menu.Start(Key::ShiftF9, lbl::DimensionProperties, StateId::ChangeDim);
        menu.Exit();
        return AskSelection(menu, msg::SelectToChange, [this](const Selection& s) { Apply(s); });
    }

    // A switch that is turned on asks for its value, unless the value is to come from a sample.
    std::optional<Next> Flip(Property p) {
        bool& on = values_.On(p);
        on = !on;
        if (!on || sampling_) return std::nullopt;
        return AskValue(p);
    }

    Next AskValue(Property p) {
        switch (p) {
        case LineType:
            return Ask(StateId::LineTypeName, LineTypeNameArgs{msg::ChooseNewLineType, values_.lineType},
                       [this](const LineTypeNameArgs& answer) {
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
            return AskDistance(msg::EnterNewOvershoot, values_.overshoot, [this](double d) { values_.overshoot = d; });
        case BaseZ: return AskDistance(msg::EnterNewBaseZ, values_.baseZ, [this](double z) { values_.baseZ = z; });
        case TopZ: return AskDistance(msg::EnterNewTopZ, values_.topZ, [this](double z) { values_.topZ = z; });
        case PenStyle:
            return Ask(StateId::PickPenStyle, PenStyleArgs{values_.penStyle}, [this](const PenStyleArgs& answer) {
                values_.penStyle = static_cast<std::uint8_t>(answer.penStyle);
            });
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
        return Prompt();
    }

    Next AskMore() {
        Menu menu(lbl::MoreProperties);
        for (const Switch& s : MoreSwitches) {
            menu.Act(
                s.key, s.label, [this, s]() -> std::optional<Next> { return Flip(s.property); },
                SwitchLook(values_.On(s.property)));
        }
        if (sampling_) {
            menu.Act(
                Key::F8, lbl::ChangeWallStyle, [this] { values_.On(WallStyle) = !values_.On(WallStyle); },
                SwitchLook(values_.On(WallStyle)));
        }
        menu.Back(step_, Step::Menu);
        return AskKey(menu, msg::ChooseMoreProperty);
    }

    void Apply(const Selection& selection) {
        const BusyCursor busy;
        if (!values_.AnySwitchOn()) return wrterri(msg::NoPropertyChosen);
        selection_ = selection;
        mode_lyrlocked(selection_, LockFilter::Unlocked);
        if (sampling_) {
            step_ = Step::Sample;
            return;
        }
        const bool matrix = values_.On(Scale) || values_.On(Rotation);
        int count = 0;
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection_)) {
            if (BreakRequested() != Break::None) break;
            auto ent = ent_get(address);
            if (!ent) continue;
            EraseFromScreen(*ent, Redraw::Yes);
            if (matrix) ApplyMatrixChanges(*ent, values_);
            ApplyEntityChanges(*ent, values_);
            ent_draw_dl(*ent, DrawMode::Draw);
            ++count;
        }
        WrtCountMsg(count);
    }

    Next AskSample() {
        const std::vector<lgl_addr> selected = SelectedAddresses(selection_);
        for (const lgl_addr address : selected) highlight_.Add(address);
        WrtCountMsg(static_cast<int>(selected.size()));
        wrtlvli(lbl::TakeFromSample);
        Menu menu(lbl::TakeFromSample);
        menu.Exit([this] {
            highlight_.Clear();
            step_ = Step::Menu;
        });
        return AskPoint(menu, msg::ClickSample, [this](Point p) { ApplySample(p); });
    }

    void ApplySample(Point at) {
        const auto sample = ent_near_pnt(at, mode_init1(), ReportMiss::Yes);
        if (!sample) return;
        const BusyCursor busy;
        TakeSampleValues(*sample, values_);
        const bool hasMatrix = KindHasMatrix(sample->kind);
        TZKArch* styled = ArchOf(*sample);
        const std::string style = styled ? styled->GetStyleName() : std::string();
        int count = 0;
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection_)) {
            if (BreakRequested() != Break::None) break;
            highlight_.Remove(address);
            auto ent = ent_get(address);
            if (!ent) continue;
            EraseFromScreen(*ent, Redraw::Yes);
            if (hasMatrix) ApplyMatrixChanges(*ent, values_);
            if (values_.On(WallStyle) && IsWallObjectKind(*sample, *ent)) {
                if (TZKArch* arch = ArchOf(*ent)) arch->SetStyleName(style);
            }
            ApplyEntityChanges(*ent, values_);
            ent_draw_dl(*ent, DrawMode::Draw);
            ++count;
        }
        WrtCountMsg(count);
        highlight_.Clear();
        step_ = Step::Menu;
    }

    Step step_ = Step::Menu;
    ChangeValues values_ = EntryChangeValues(CurrentDrawing().Vars());
    bool sampling_ = false;
    Selection selection_;
    Highlight highlight_;
};

}  // namespace

void RegisterChange() { RegisterState<ChangeState>(StateId::Change); }

}  // namespace zk
