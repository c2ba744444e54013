/*
 * Builds the menu keys that set how areas and volumes are written, and asks for and reports the
 * number of decimals. The keys and the prompt work on the same record, the current drawing
 * variables' area settings, so a choice holds for later commands too. The decimals key runs an
 * action that the caller hands in, which lets the calling command decide what follows the prompt.
 */
#include "dims/measures/area_units.h"

#include <algorithm>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/messages.h"
#include "dims/measures/messages.h"
#include "engine/prompts/ask_number.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

constexpr int MostAreaDecimals = 12;
// Two digits allow 99 to be typed; AskAreaDecimals brings that down to MostAreaDecimals.
constexpr int DecimalsDigits = 2;

struct UnitChoice {
    Key key;
    Label label;
    UnitSystem system;
};

constexpr UnitChoice AreaUnits[] = {
    {Key::F1, lbl::ArchitecturalUnits, UnitSystem::FeetInchesFractions},
    {Key::F2, lbl::EngineeringUnits, UnitSystem::FeetInchesHundredths},
    {Key::F3, lbl::DecimalFeet, UnitSystem::DecimalFeet},
    {Key::F4, lbl::FractionalInches, UnitSystem::InchesFractions},
    {Key::F5, lbl::DecimalInches, UnitSystem::DecimalInches},
    {Key::F6, lbl::AutomaticMetric, UnitSystem::AutomaticMetric},
    {Key::F7, lbl::Metres, UnitSystem::Metres},
    {Key::F8, lbl::Centimetres, UnitSystem::Centimetres},
    {Key::F9, lbl::Millimetres, UnitSystem::Millimetres},
    {Key::F10, lbl::MetresMillimetres, UnitSystem::MetresMillimetres},
    {Key::ShiftF1, lbl::GroupedMillimetres, UnitSystem::GroupedMillimetres},
};

}  // namespace

void AddAreaUnitKeys(Menu& menu, Action<> askDecimals) {
    AreaVars& areas = CurrentVars().areas;
    for (const UnitChoice& unit : AreaUnits) menu.Choice(unit.key, unit.label, areas.unitSystem, unit.system);
    menu.Act(
        Key::ShiftF3, lbl::FreeDecimals,
        [&areas] {
            // The flag is turned first and then tested, so switching to fixed reports the count
            // now in force, and switching to free reports that instead.
            areas.fixedDecimals = !areas.fixedDecimals;
            if (areas.fixedDecimals) return ShowAreaDecimals();
            WrtReport(msg::AreaDecimalsFree);
        },
        SwitchLook(!areas.fixedDecimals));
    if (areas.fixedDecimals) menu.Act(Key::ShiftF4, lbl::AreaDecimalPlaces, std::move(askDecimals));
}

Next AskAreaDecimals(Action<> then) {
    return AskInteger(msg::EnterAreaDecimals, CurrentVars().areas.decimalPlaces, DecimalsDigits,
                      [then = std::move(then)](int count) {
                          // Clamped when stored, so 40 becomes 12 and a negative count becomes 0.
                          CurrentVars().areas.decimalPlaces = std::clamp(count, 0, MostAreaDecimals);
                          return then();
                      });
}

void ShowAreaDecimals() {
    WrtReport(GetMsg(msg::AreaDecimalsAre) + cvintst(CurrentVars().areas.decimalPlaces) +
              GetMsg(msg::DecimalsAfterCount));
}

}  // namespace zk
