// The dimension menu: it starts the four dimension commands, and keeps the text settings neutral while they run, so
// that what they write as plain texts does not take the angle or slant of the last text.
#include "dims/menu/dimension_menu.h"

#include "base/scoped.h"
#include "dims/menu/messages.h"
#include "dims/parts/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/status/coordinates.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Below this, an aspect would make the texts vanish.
constexpr double LeastAspect = 1e-12;

class DimensionMenuState final : public Command {
public:
    DimensionMenuState() {
        if (vars_.dims.text.aspect < LeastAspect) vars_.dims.text.aspect = 1;
        ShowZFields(vars_);
    }

private:
    Next Prompt() override {
        if (std::exchange(linearAtOnce_, false)) return Next::Start(StateId::DimLinear);
        const Menu keys = Menu(lbl::Dimension)
                              .Start(Key::F1, lbl::LinearDim, StateId::DimLinear)
                              .Start(Key::F2, lbl::AngularDim, StateId::DimAngular)
                              .Start(Key::F3, lbl::DiameterDim, StateId::DimDiameter)
                              .Start(Key::F4, lbl::RadiusDim, StateId::DimRadius)
                              .Exit();
        return AskKey(keys, msg::ChooseDimensionKind);
    }

    TDrawingVars& vars_ = CurrentVars();
    bool linearAtOnce_ = vars_.dims.automatic.startAtOnce;
    Override<double> textAngle_{vars_.text.angle, 0};
    Override<int> textWeight_{vars_.text.weight, 1};
    Override<double> textSlant_{vars_.text.slant, 0};
    Override<double> textAspect_{vars_.text.aspect, 1};
    // The coordinate line shows the top of dimensions while the menu is up, and after it the top as it is again: this
    // comes before the top, so that it is destroyed after the top is put back.
    Finally<std::function<void()>> topShown_{[&vars = vars_] { ShowZFields(vars); }};
    Override<double> top_{vars_.z.height, vars_.z.base};
    Override<UnitSystem> units_{vars_.units.distance.unitSystem, vars_.units.distance.unitSystem};
    // Set by the commands while they store, and cleared however the menu is left.
    Finally<std::function<void()>> currentStyle_{[&vars = vars_] { vars.dims.keepCurrentStyle = false; }};
};

}  // namespace

void RegisterDimensionMenu() { RegisterState<DimensionMenuState>(StateId::Dimension); }

}  // namespace zk
