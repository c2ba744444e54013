// Gives the entities of one selection after another the style and the 3D properties that are switched on: facets,
// closing, the stiffness of 3D curves and the material.
#include <algorithm>
#include <array>
#include <optional>

#include "base/text/lines.h"
#include "edit2d/change/change_values.h"
#include "edit2d/change/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_material.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/records/hooks.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit/change3d.h"
#include "model3d/edit/edit_matrix.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/register.h"
#include "platform/break_poll.h"

namespace zk {

namespace {

// The plan change's property of each value that belongs to the pen.
std::optional<Property> PenProperty(Change3d::Value value) {
    using enum Change3d::Value;
    // An empty result means that the switch is not the pen's and is held in Change3d::on. There is
    // no default case, so a compiler can warn when a new Value is left out.
    switch (value) {
    case LineType: return Property::LineType;
    case Weight: return Property::Weight;
    case Colour: return Property::Colour;
    case Spacing: return Property::Spacing;
    case Overshoot: return Property::Overshoot;
    case Material: return Property::Material;
    case Divisions:
    case SecondDivisions:
    case ContourValue:
    case Closed: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// One way in to two stores of switches, so callers need not know which holds a value. The array is
// indexed by the enumerator itself: Divisions is slot 5 and Material would be 9, so ValueCount has
// to grow with the enumeration. The slots of the six pen values stay unused.
bool& Change3d::On(Value v) {
    if (const std::optional<Property> property = PenProperty(v)) return pen.On(*property);
    return on[static_cast<int>(v)];
}

// With a minimum of 4, a typed 50 becomes 36 and a typed 2 becomes 4. The minimum must not exceed
// MaxDivisions3d, since std::clamp is undefined when its bounds are crossed.
int ClampDivisions(int typed, int minimum) { return std::clamp(typed, minimum, MaxDivisions3d); }

// The pen's changes are offered to every entity first; after that the kind decides which part of
// the record is written. A kind without the property falls to the default and stays as it was, so
// a mixed selection needs no sorting beforehand.
void ApplyChange3d(TEntityRec& ent, const Change3d& change) {
    using enum EntityKind;
    using enum Change3d::Value;
    ApplyPenChanges(ent, change.pen);

    if (change.On(Divisions)) {
        const int n = change.divisions;
        switch (ent.kind) {
        case Arc3d: ent.arc3d.divisions = n; break;
        case Cylinder: ent.cylinder.divisions = n; break;
        case Cone: ent.cone.divisions = n; break;
        case Torus: ent.torus.divisions = n; break;
        case Dome: ent.dome.divisions = n; break;
        case TruncatedCone: ent.truncatedCone.divisions = n; break;
        case Contour: ent.contour.divisions = n; break;
        case MeshSurface: ent.mesh.uDivisions = n; break;
        case RevSurface: ent.revSurface.divisions = n; break;
        default: break;
        }
    }
    // Only kinds curved or divided in two directions have a second count. A cylinder or a cone is
    // left alone even when this switch is on.
    if (change.On(SecondDivisions)) {
        const int n = change.secondDivisions;
        switch (ent.kind) {
        case Torus: ent.torus.tubeDivisions = n; break;
        case Dome: ent.dome.elevationDivisions = n; break;
        case MeshSurface: ent.mesh.vDivisions = n; break;
        case RevSurface: ent.revSurface.arcDivisions = n; break;
        default: break;
        }
    }
    if (change.On(Closed)) {
        const bool closed = change.closed;
        switch (ent.kind) {
        case Arc3d: ent.arc3d.closed = closed; break;
        case Cylinder: ent.cylinder.closed = closed; break;
        case Cone: ent.cone.closed = closed; break;
        case Torus: ent.torus.closed = closed; break;
        case Dome: ent.dome.closed = closed; break;
        case TruncatedCone: ent.truncatedCone.closed = closed; break;
        // A surface of revolution holds a profile instead of a flag, so the yes or no is
        // translated into one of two profiles.
        case RevSurface: ent.revSurface.profile = closed ? RevProfile::Capped : RevProfile::Open; break;
        default: break;
        }
    }
    if (change.On(ContourValue) && ent.kind == Contour) ent.contour.stiffness = change.contourValue;
}

namespace {

using enum Change3d::Value;

// The switches, each with its key.
struct Switch {
    Key key;
    Change3d::Value value;
    Label label;
};

// The menu is built from this table, in this order. A new row needs a key that Prompt does not use
// elsewhere, such as Shift+F9, and a case in AskValue to ask for its value.
const Switch Switches[] = {
    {Key::F8, LineType, lbl::LineType3d},
    {Key::F9, Weight, lbl::Weight3d},
    {Key::F10, Colour, lbl::Colour3d},
    {Key::ShiftF1, Spacing, lbl::Spacing3d},
    {Key::ShiftF2, Overshoot, lbl::Overshoot3d},
    {Key::ShiftF3, Divisions, lbl::AroundDivisions},
    {Key::ShiftF4, SecondDivisions, lbl::AcrossDivisions},
    {Key::ShiftF5, ContourValue, lbl::CurveFactor},
    {Key::ShiftF6, Closed, lbl::Closed3d},
    {Key::ShiftF7, Material, lbl::ChangeMaterial},
};

// Three digits are enough for 255, the largest weight that is kept; anything above it is clamped
// when the answer arrives.
constexpr int WeightDigits = 3;
constexpr int DivisionDigits = 3;

class Change3dState final : public Command {
public:
    // The values start as the drawing's own, so the first question for each one proposes what new
    // work would use. The switches outside the pen start off.
    Change3dState() {
        const TDrawingVars& vars = CurrentDrawing().Vars();
        change_.pen = EntryChangeValues(vars);
        change_.divisions = vars.model.divisions;
        change_.secondDivisions = vars.model.secondDivisions;
        change_.contourValue = vars.surfaces.curveFactor;
        change_.closed = vars.model.closeArcs;
    }

private:
    // The menu is built anew for each prompt, so each key shows its switch as it stands after the
    // last flip.
    Next Prompt() override {
        Menu menu(lbl::Change);
        for (const Switch& row : Switches) {
            menu.Act(
                row.key, row.label, [this, value = row.value] { return Flip(value); },
                SwitchLook(change_.On(row.value)));
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        menu.Exit();
        return AskSelection(menu, msg::SelectToChange3d, [this](const Selection& s) { Apply(s); });
    }

    // Switching on leads to the question for the value; switching off asks nothing. The value
    // itself is kept when its switch goes off, so switching on again proposes it.
    std::optional<Next> Flip(Change3d::Value value) {
        bool& on = change_.On(value);
        on = !on;
        if (!on) return std::nullopt;
        return AskValue(value);
    }

    Next AskValue(Change3d::Value value) {
        // Read here and copied into the answers below, which run after this function has returned.
        const int fewest = CurrentDrawing().Vars().model.minDivisions;
        switch (value) {
        case LineType:
            return Ask(StateId::LineTypeName, LineTypeNameArgs{msg::ChooseLineType3d, change_.pen.lineType},
                       [this](const LineTypeNameArgs& answer) {
                           // An answer that carries a key is not a choice of line type, so the old
                           // one stays.
                           if (!answer.key) change_.pen.lineType = answer.slot;
                       });
        case Weight:
            // The weight is clamped before it is narrowed to eight bits: 300 is kept as 255, where
            // a bare cast would wrap it to 44.
            return AskInteger(
                msg::EnterWeight3d, change_.pen.weight, WeightDigits,
                [this](int w) { change_.pen.weight = static_cast<std::uint8_t>(std::clamp(w, 0, 255)); },
                Sign::Dropped);
        case Colour:
            return AskColour(msg::ChooseColour3d, change_.pen.colour, [this](int c) { change_.pen.colour = c; });
        case Spacing:
            return AskDistance(
                msg::EnterSpacing3d, change_.pen.spacing, [this](double d) { change_.pen.spacing = d; }, Sign::Dropped);
        case Overshoot:
            return AskDistance(msg::EnterOvershoot3d, change_.pen.overshoot,
                               [this](double d) { change_.pen.overshoot = d; });
        case Divisions:
            return AskInteger(msg::EnterAroundDivisions, change_.divisions, DivisionDigits,
                              [this, fewest](int n) { change_.divisions = ClampDivisions(n, fewest); });
        case SecondDivisions:
            return AskInteger(msg::EnterAcrossDivisions, change_.secondDivisions, DivisionDigits,
                              [this, fewest](int n) { change_.secondDivisions = ClampDivisions(n, fewest); });
        case ContourValue:
            return AskReal(msg::EnterCurveFactor, change_.contourValue, [this](double v) { change_.contourValue = v; });
        case Closed: return AskAnswer(msg::AskClosed3d, [this](bool yes) { change_.closed = yes; });
        case Material:
            return AskMaterial(msg::ChooseNewMaterial, change_.pen.material,
                               [this](MaterialNumber m) { change_.pen.material = static_cast<std::uint16_t>(m); });
        }
        // Each listed value returns above; this only gives the function a result for a number
        // outside the enumeration.
        return Prompt();
    }

    // The busy cursor and the time stamp update are objects held for the whole loop, so they must
    // stay named locals.
    void Apply(const Selection& selection) const {
        const BusyCursor busy;
        Edit3dOutcome outcome;
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection)) {
            // Only entities that Modify reports as changed are counted, and the kind reported is
            // that of the last of them.
            if (Modify(address, [this](TEntityRec& ent) { ApplyChange3d(ent, change_); })) {
                ++outcome.count;
                outcome.lastKind = GetEntTypeName(GetEntityOrFail(address));
            }
            // Polled after each entity, so a break never cuts one short. The report still follows
            // and counts those already done.
            if (BreakRequested() != Break::None) break;
        }
        ReportEdit3d(outcome, msg::Changed3dOne, msg::Changed3dMany);
    }

    // Lives as long as the command, so the same switches and values serve one selection after
    // another.
    Change3d change_;
};

}  // namespace

void RegisterChange3d() { RegisterState<Change3dState>(StateId::Change3d); }

}  // namespace zk
