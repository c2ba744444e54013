// The prompt for an angle: typed, added up from presets, or measured in the drawing.
#include <cmath>

#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "display/picking/pick.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/highlight.h"
#include "engine/values/calculator.h"
#include "engine/values/entity_angles.h"
#include "engine/values/messages.h"
#include "engine/values/states.h"
#include "geometry/angles.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Runs the angle prompt as a calculator with extra steps for measuring. Key and point handlers
// move step_ on, and Prompt asks whatever that step needs; a measured angle comes back through
// Offer as the calculator's value. Angles exist in two senses, as drawn and as the user types
// them: AsTyped converts on the way into the calculator and AsDrawn on the way out to the caller's
// arguments.
const UnitVars& Units() { return CurrentDrawing().Vars().units; }

bool InBearings() { return Units().angle.style == AngleStyle::Bearings; }

// The user counts directions from the drawing's base angle, and perhaps clockwise.
double InUserSense(double a) { return Units().angle.clockwise && !InBearings() ? TwoPi - a : a; }

// With a base angle of 90 degrees and clockwise counting, a drawn 180 is typed as 360 - 90 = 270.
// The result is not wrapped, so it can lie outside one turn.
double AsTyped(double a, AngleKind kind) {
    return kind == AngleKind::Relative ? a : InUserSense(a - Units().angle.baseAngle);
}

// Undoes AsTyped in the opposite order: 270 becomes 360 - 270 = 90, and the base angle brings it
// to 180. The two must be changed together.
double AsDrawn(double a, AngleKind kind) {
    return kind == AngleKind::Relative ? a : InUserSense(a) + Units().angle.baseAngle;
}

// A turn has no compass direction, so it is typed in plain degrees where directions are not.
TypedValueArgs OfferOf(const AngleArgs& args) {
    TypedValueArgs offer{.value = AsTyped(args.value, args.kind), .angleKind = args.kind};
    const bool compass = InBearings() || Units().angle.style == AngleStyle::Azimuth;
    if (compass && args.kind == AngleKind::Relative) offer.angleStyle = AngleStyle::DegreesMinutesSeconds;
    return offer;
}

bool MacroIsRunning() { return Hooks().runningMacro && Hooks().runningMacro(); }

class AngleInputState final : public CalculatorState {
public:
    explicit AngleInputState(AngleArgs& args)
        : CalculatorState(args.prompt, StateId::TypeAngle, OfferOf(args)), args_(args) {}

private:
    enum class Step { Type, PickEntity, FirstPoint, SecondPoint, Adjust, FirstLine, SecondLine };
    static constexpr int MostAngles = 16;

    Next Prompt() override {
        // In these two steps the entity picked just before stays lit while the user decides; every
        // other step starts with nothing lit.
        if (step_ != Step::Adjust && step_ != Step::SecondLine) highlight_.Clear();
        switch (step_) {
        case Step::Type: break;
        case Step::PickEntity: return AskEntity();
        case Step::FirstPoint: return AskFirstPoint();
        case Step::SecondPoint: return AskSecondPoint();
        case Step::Adjust: return AskAdjustment();
        case Step::FirstLine: return AskFirstLine();
        case Step::SecondLine: return AskSecondLine();
        }
        return CalculatorState::Prompt();
    }

    Menu Keys() override {
        return CalculatorState::Keys()
            .Act(Key::ShiftF7, lbl::Match, [this] { step_ = Step::PickEntity; })
            .On(Key::AcceptTyped, [this] { return TakeEntityAtCursor(); });
    }

    std::span<const double> Presets() const override {
        const ValueList& angles = CurrentDrawing().Vars().lists.angles;
        // A running macro gets no presets; otherwise a list of 20 shows its first 16.
        return angles.Used().first(MacroIsRunning() ? 0 : std::min(angles.count, MostAngles));
    }

    std::string Caption(double preset) const override {
        if (!InBearings() || args_.kind == AngleKind::Relative) return cvangst(preset, Units());
        // Presets count from the base angle, which must be added before a bearing can be named.
        return FormatAngle(preset + Units().angle.baseAngle, AngleKind::Absolute, Units());
    }

    std::optional<double> Checked(double sum) const override {
        // A full turn is kept, where fmod would make it 0. Other sums lose their whole turns and
        // keep their sign: 450 degrees gives 90, and -450 gives -90.
        return std::abs(sum - TwoPi) < Fuzz ? TwoPi : std::fmod(sum, TwoPi);
    }

    void Accept(double value) override { args_.value = AsDrawn(value, args_.kind); }
    void Dismiss() override { args_.dismissed = true; }

    std::optional<double> PickAngle(Point at) {
        const auto ent = ent_near_pnt(at, AngleSourceSearch(), ReportMiss::Yes);
        if (!ent) return std::nullopt;
        highlight_.Add(ent->addr);
        return AngleFromEntity(*ent, at);
    }

    // Skips the adjusting step and finishes with the entity's angle. When none is found the value
    // and the step stay as they were.
    std::optional<Next> TakeEntityAtCursor() {
        const auto found = PickAngle(Cursor().raw);
        if (!found) return std::nullopt;
        SetValue(AsTyped(*found, args_.kind));
        return Finish();
    }

    Next AskEntity() {
        // Makes the handler for either key; the choice is kept until the second line is picked.
        const auto between = [this](bool outside) {
            return [this, outside] {
                outside_ = outside;
                step_ = Step::FirstLine;
            };
        };
        Menu keys;
        keys.Act(Key::F1, lbl::AngleByPoints, [this] { step_ = Step::FirstPoint; })
            .Act(Key::F2, lbl::InsideAngle, between(false))
            .Act(Key::F3, lbl::OutsideAngle, between(true))
            .Back(step_, Step::Type);
        return AskPoint(keys, msg::PickEntityForAngle, [this](Point at) {
            if (const auto found = PickAngle(at)) Measured(*found);
        });
    }

    Next AskFirstPoint() {
        WrtReport(msg::TwoPointsGiveAngle);
        return AskPoint(Menu().Back(step_, Step::Type), msg::FirstPointOfAngle, [this](Point p) {
            first_.picked = p;
            step_ = Step::SecondPoint;
        });
    }

    Next AskSecondPoint() {
        SetRubberLine(first_.picked);
        return AskPoint(Menu().Back(step_, Step::FirstPoint), msg::SecondPointOfAngle,
                        [this](Point p) { Measured(angle(first_.picked, p)); });
    }

    // Takes an angle as drawn. Both values start equal, so leaving the adjustment at once offers
    // what was measured.
    void Measured(double direction) {
        measured_ = adjusted_ = direction;
        step_ = Step::Adjust;
    }

    Next AskAdjustment() {
        // What is missing to a quarter or half turn, on the side of the measured sign: 30 degrees
        // gives 60 or 150, -30 gives -60 or -150, and 120 has a complement of -30. It starts from
        // measured_, so pressing several keys does not add up.
        const auto lacking = [this](double whole) { return (measured_ >= 0 ? whole : -whole) - measured_; };
        Menu keys;
        keys.Act(Key::F1, lbl::AngleAsMeasured, [this] { adjusted_ = measured_; })
            .Act(Key::F3, lbl::OppositeAngle, [this] { adjusted_ = WrapAngle(measured_ + Pi); })
            .Act(Key::F4, lbl::ComplementAngle, [this, lacking] { adjusted_ = lacking(HalfPi); })
            .Act(Key::F5, lbl::SupplementAngle, [this, lacking] { adjusted_ = lacking(Pi); })
            .Exit([this] { Offer(AsTyped(adjusted_, args_.kind)); })
            .Show();
        wrtmsgi(msg::AdjustAngle);
        WrtReport(GetMsg(msg::AngleIs) + FormatAngle(adjusted_, args_.kind, Units()) + ".");
        return AskChar([keys](Key key) { return keys.Handle(key); });
    }

    // Empty both for a miss and for an entity that is not a line; either way the callers keep
    // their step and ask again.
    static std::optional<TEntityRec> PickLine(Point at) {
        const auto ent = ent_near_pnt(at, mode_init1(), ReportMiss::Yes);
        if (!ent || IsLineKind(ent->kind)) return ent;
        wrterri(msg::NotALine);
        return std::nullopt;
    }

    Next AskFirstLine() {
        return AskPoint(Menu().Back(step_, Step::PickEntity), msg::FirstLineOfAngle, [this](Point at) {
            const auto ent = PickLine(at);
            if (!ent) return;
            highlight_.Add(ent->addr);
            first_ = {ent->line, at};
            step_ = Step::SecondLine;
        });
    }

    Next AskSecondLine() {
        return AskPoint(Menu().Back(step_, Step::FirstLine), msg::SecondLineOfAngle, [this](Point at) {
            const auto ent = PickLine(at);
            if (!ent) return;
            const auto inside = AngleBetweenLines(first_, {ent->line, at});
            // The step does not change, so another second line can be picked against the same
            // first one.
            if (!inside) return wrterri(msg::LinesAreParallel);
            // Lines at 60 degrees give 300 on the outside.
            Offer(outside_ ? TwoPi - *inside : *inside);
        });
    }

    // Goes back to typing rather than finishing, so the value can still be changed or added to.
    void Offer(double value) {
        SetValue(value);
        step_ = Step::Type;
    }

    // The caller's own arguments, written by Accept and Dismiss, so they must outlive this state.
    AngleArgs& args_;
    Step step_ = Step::Type;
    PickedLine first_;  // or only the first of two points
    bool outside_ = false;
    double measured_ = 0;
    double adjusted_ = 0;
    const Highlight highlight_;
};

}  // namespace

void RegisterAngleState() { RegisterState<AngleInputState, AngleArgs>(StateId::GetAngle); }

}  // namespace zk
