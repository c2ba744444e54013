// The menus that choose how distances and angles are typed and shown.
#include <algorithm>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "commands/settings/drawing/messages.h"
#include "commands/settings/states.h"
#include "display/redraw_affected.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/coordinates.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// One of several values that a setting can have.
template <class T>
struct KeyedChoice {
    Key key;
    Label label;
    // Compared with == to find the choice in force, so no two rows of a table should share a
    // value.
    T value;
    Msg description;
};

// The first row doubles as the fallback of Describe, so a change of order changes that too. The
// rows use F1 to F10 and Shift F1, which is why DistanceUnitsState puts its further keys on Shift
// F2 and up.
constexpr KeyedChoice<UnitSystem> UnitSystems[] = {
    {Key::F1, lbl::ArchitecturalUnits, UnitSystem::FeetInchesFractions, msg::InArchitecturalUnits},
    {Key::F2, lbl::EngineeringUnits, UnitSystem::FeetInchesHundredths, msg::InEngineeringUnits},
    {Key::F3, lbl::DecimalFeet, UnitSystem::DecimalFeet, msg::InDecimalFeet},
    {Key::F4, lbl::FractionalInches, UnitSystem::InchesFractions, msg::InFractionalInches},
    {Key::F5, lbl::DecimalInches, UnitSystem::DecimalInches, msg::InDecimalInches},
    {Key::F6, lbl::AutomaticMetric, UnitSystem::AutomaticMetric, msg::InAutomaticMetric},
    {Key::F7, lbl::Metres, UnitSystem::Metres, msg::InMetres},
    {Key::F8, lbl::Centimetres, UnitSystem::Centimetres, msg::InCentimetres},
    {Key::F9, lbl::Millimetres, UnitSystem::Millimetres, msg::InMillimetres},
    {Key::F10, lbl::MetresMillimetres, UnitSystem::MetresMillimetres, msg::InMetresMillimetres},
    {Key::ShiftF1, lbl::GroupedMillimetres, UnitSystem::GroupedMillimetres, msg::InGroupedMillimetres},
};

// Takes F1 to F5 only. AngleTypeState::Keys adds F7, F10 and Shift F1, so a new style needs a key
// other than those.
constexpr KeyedChoice<AngleStyle> AngleStyles[] = {
    {Key::F1, lbl::DegreesMinutesSeconds, AngleStyle::DegreesMinutesSeconds, msg::InDegreesMinutesSeconds},
    {Key::F2, lbl::Bearings, AngleStyle::Bearings, msg::InBearings},
    {Key::F3, lbl::DecimalDegrees, AngleStyle::DecimalDegrees, msg::InDecimalDegrees},
    {Key::F4, lbl::Radians, AngleStyle::Radians, msg::InRadians},
    {Key::F5, lbl::Grads, AngleStyle::Grads, msg::InGrads},
};

// A value that is not on offer is described like the first.
template <class T, std::size_t Count>
void Describe(const KeyedChoice<T> (&options)[Count], T value) {
    const auto found = std::ranges::find(options, value, &KeyedChoice<T>::value);
    WrtReport((found != std::end(options) ? *found : options[0]).description);
}

// Makes one menu entry for each option and marks the one that equals the current value. The
// options must outlive the menu, so pass an array with static storage.
template <class T, std::size_t Count>
Menu MenuOf(Label title, const KeyedChoice<T> (&options)[Count], T current, void (*choose)(T)) {
    Menu keys(title);
    for (const KeyedChoice<T>& option : options) {
        // The option is captured by reference, which stays valid because it refers to the caller's
        // table and not to a copy in the loop. The report follows the choice because
        // ChooseUnitSystem shows the coordinates, which clears the error line.
        const auto pick = [choose, &option] {
            choose(option.value);
            WrtReport(option.description);
        };
        keys.Act(option.key, option.label, pick, SwitchLook(option.value == current));
    }
    return keys.Exit();
}

// Looks up the current drawing at each call, so a callback that runs later changes the drawing
// that is current then.
DistanceFormat& Distances() { return CurrentDrawing().Vars().units.distance; }
AngleFormat& Angles() { return CurrentDrawing().Vars().units.angle; }

// The base and the top too: they are shown in the same units. This clears the error line, so it comes first.
void ShowCoordinates() {
    ShowZBaseHeight(CurrentDrawing());
    ShowCursorCoordinates(CurrentDrawing(), Cursor().point);
}

// Only dimensions can change their look here, and none needs a redraw while dimensions are hidden.
// In that case the test matches nothing, but the change itself is still handed on.
void ChangeDimensionTexts(FunctionRef<void()> change) {
    const bool shown = CurrentDrawing().Vars().display.dimensions;
    ChangeAndRedraw([shown](const TEntityRec& ent) { return shown && ent.kind == EntityKind::Dimension; }, change);
}

void ChooseUnitSystem(UnitSystem system) {
    // Picking the system already in force skips the redraw of dimensions, yet the coordinates are
    // still shown again.
    if (system != Distances().unitSystem) ChangeDimensionTexts([system] { Distances().unitSystem = system; });
    ShowCoordinates();
}

void ToggleUnitMarks() {
    ChangeDimensionTexts([] { ToggleWithMsg(Distances().hideUnitMarks, msg::UnitMarksHidden, msg::UnitMarksShown); });
    // The toggle has just put its message on the error line, and ShowCoordinates clears that line.
    // The text is therefore copied first and reported again afterwards.
    const std::string said = GetErrLineText();
    ShowCoordinates();
    WrtReport(said);
}

// No ShowCoordinates follows here, so the message of the toggle stays without being saved, unlike
// in ToggleUnitMarks.
void ToggleStackedFractions() {
    ChangeDimensionTexts(
        [] { ToggleWithMsg(Distances().stackedFractions, msg::StackedFractionsOn, msg::StackedFractionsOff); });
}

// Reports that decimals are free, or the number of places between two pieces of text. The
// coordinates come first, or they would wipe out the report.
void ReportDecimals() {
    ShowCoordinates();
    if (!Distances().fixedDecimals) return WrtReport(msg::DecimalsAreFree);
    WrtReport(GetMsg(msg::DecimalsBeforeCount) + cvintst(Distances().decimalPlaces) + GetMsg(msg::DecimalsAfterCount));
}

void ToggleFixedDecimals() {
    Distances().fixedDecimals = !Distances().fixedDecimals;
    ReportDecimals();
}

Next AskDecimals() {
    constexpr int MostPlaces = 12;
    return AskInteger(msg::DecimalsPrompt, Distances().decimalPlaces, 2, [](int places) {
        // Keeps the places within 0 to 12, so 15 becomes 12. std::clamp takes its arguments by
        // reference, and int{MostPlaces} makes a temporary for it, so the lambda can use the local
        // constant without capturing it.
        Distances().decimalPlaces = std::clamp(places, 0, int{MostPlaces});
        ReportDecimals();
    });
}

class DistanceUnitsState final : public Command {
public:
    // Runs when the command is created and not at each prompt, so the system is described once and
    // later reports are not overwritten.
    DistanceUnitsState() {
        ShowCoordinates();
        Describe(UnitSystems, Distances().unitSystem);
    }

private:
    // The further keys depend on the settings, so the menu is put together again each time. Both
    // switches on the next lines show the opposite of what is stored: unit marks look on while
    // hideUnitMarks is false.
    Next Prompt() override {
        using enum UnitSystem;
        const DistanceFormat& format = Distances();
        const UnitSystem system = format.unitSystem;
        Menu keys = MenuOf(lbl::DistanceUnits, UnitSystems, system, ChooseUnitSystem);
        keys.Act(Key::ShiftF2, lbl::UnitMarks, ToggleUnitMarks, SwitchLook(!format.hideUnitMarks))
            .Act(Key::ShiftF3, lbl::FreeDecimals, ToggleFixedDecimals, SwitchLook(!format.fixedDecimals));
        // For these two systems Shift F2 is set again without a label, but with the same action.
        if (system == MetresMillimetres || system == GroupedMillimetres) keys.On(Key::ShiftF2, ToggleUnitMarks);
        // The number of places is offered only while decimals are fixed, and stacked fractions
        // only for the two systems that write fractions.
        if (format.fixedDecimals) keys.Act(Key::ShiftF4, lbl::DecimalPlaces, AskDecimals);
        if (system == FeetInchesFractions || system == InchesFractions) {
            keys.Act(Key::ShiftF5, lbl::StackedFractions, ToggleStackedFractions, SwitchLook(format.stackedFractions));
        }
        return AskPoint(keys, msg::ChooseUnits, {});
    }
};

void ChooseAngleStyle(AngleStyle style) {
    Angles().style = style;
    // Bearings count from north, a quarter turn from the X axis. The other styles leave the base
    // angle alone, so going from bearings to radians keeps zero at north.
    if (style == AngleStyle::Bearings) Angles().baseAngle = HalfPi;
}

void ChooseCompass() {
    // Assigns the whole format, so any member not named here goes back to its default.
    Angles() = {.style = AngleStyle::DegreesMinutesSeconds, .baseAngle = HalfPi, .clockwise = true};
    WrtReport(msg::InCompassAngles);
}

// Works in steps: the menu, then two points for the zero angle, then the menu again. Each callback
// changes step_, and the next prompt acts on it. Leaving a point prompt goes back one step.
class AngleTypeState final : public Command {
public:
    AngleTypeState() { Describe(AngleStyles, Angles().style); }

private:
    enum class Step { Choose, FirstPoint, SecondPoint };

    Next Prompt() override {
        switch (step_) {
        case Step::Choose: break;
        case Step::FirstPoint:
            return AskPoint(Menu().Back(step_, Step::Choose), msg::FirstPointOfZeroAngle, [this](Point p) {
                from_ = p;
                step_ = Step::SecondPoint;
            });
        case Step::SecondPoint:
            // Set at each prompt for the second point, before the drag starts, so that the arrow
            // begins at the point just entered.
            Rubber().anchor = from_;
            SetDrag<ArrowDrag>(Ortho::Yes);
            return AskPoint(Menu().Back(step_, Step::FirstPoint), msg::SecondPointOfZeroAngle, [this](Point p) {
                Angles().baseAngle = angle(from_, p);
                // The zero angle has no message of its own, so the style is described again.
                Describe(AngleStyles, Angles().style);
                step_ = Step::Choose;
            });
        }
        return AskPoint(Keys(), msg::ChooseAngleStyle, {});
    }

    Menu Keys() {
        Menu keys = MenuOf(lbl::AngleStyles, AngleStyles, Angles().style, ChooseAngleStyle);
        // Bearings have no clockwise switch, so F10 is left out for them.
        if (Angles().style != AngleStyle::Bearings) {
            keys.Toggle(Key::F10, lbl::ClockwiseAngles, Angles().clockwise, msg::AnglesClockwise,
                        msg::AnglesAnticlockwise);
        }
        return keys.Act(Key::F7, lbl::CompassAngles, ChooseCompass).Act(Key::ShiftF1, lbl::ZeroAngle, [this] {
            step_ = Step::FirstPoint;
        });
    }

    Step step_ = Step::Choose;
    // Holds a meaningful point only from the end of the first point's prompt on, and is read only
    // in Step::SecondPoint.
    Point from_;
};

}  // namespace

// Binds the ids that the settings menu starts with F2 and F3.
void RegisterUnitMenus() {
    RegisterState<DistanceUnitsState>(StateId::DistanceUnits);
    RegisterState<AngleTypeState>(StateId::AngleType);
}

}  // namespace zk
