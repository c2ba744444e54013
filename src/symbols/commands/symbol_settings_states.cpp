// The settings of placing symbols as commands of their own: the factors, the height and the angle.
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/editing.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/vars/current_vars.h"
#include "symbols/insert/symbol_settings.h"
#include "symbols/messages.h"
#include "symbols/states.h"

namespace zk {
namespace {

using enum Key;

SymbolVars& Settings() { return CurrentDrawing().Vars().symbols; }

// Each key asks for one factor or for the spacing. The point prompt is there to keep the menu
// open: a click in the drawing does nothing.
class SymbolScaleState final : public Command {
    Next Prompt() override {
        // Shown at every prompt, so the line gives the new factor when a question has been
        // answered.
        ShowSymbolScales();
        const Menu keys = Menu(lbl::SymbolScales)
                              .Act(F1, lbl::EnlargeX, [] { return AskSymbolScale(ScaleAxis::X); })
                              .Act(F2, lbl::EnlargeY, [] { return AskSymbolScale(ScaleAxis::Y); })
                              .Act(F3, lbl::EnlargeZ, [] { return AskSymbolScale(ScaleAxis::Z); })
                              .Act(F4, lbl::EnlargeSpacing, [] { return AskSymbolSpacing(); })
                              .Act(F6, lbl::EnlargeAll, [] { return AskSymbolScale(ScaleAxis::All); })
                              .Exit();
        return AskPoint(keys, msg::ChooseScaleToChange, [](Point) {});
    }
};

// Where the height of placed symbols comes from: one of four heights of the drawing, or that of an entity.
class SymbolHeightState final : public Command {
    Next Prompt() override {
        ShowSymbolSettings();
        SymbolVars& settings = Settings();
        // Refers to the drawing's own variables and not to a local copy, so the key actions below
        // may use it after Prompt has returned.
        ModelVars& model = CurrentDrawing().Vars().model;
        const Menu keys =
            Menu(lbl::SymbolHeight)
                .Choice(F1, lbl::HeightFromBase, settings.height, PlacementHeight::Base)
                .Choice(F2, lbl::HeightFromFirst, settings.height, PlacementHeight::First)
                .Choice(F3, lbl::HeightFromSecond, settings.height, PlacementHeight::Second)
                .Choice(F4, lbl::HeightFromTop, settings.height, PlacementHeight::Top)
                .Act(F6, lbl::HeightOfBottom, [] { return AskEntityHeight(Side::Bottom); })
                .Act(F7, lbl::HeightOfTop, [] { return AskEntityHeight(Side::Top); })
                .Toggle(F9, lbl::HeightOffInPlan, settings.heightOffInPlan)
                .Act(
                    ShiftF4, lbl::FirstHeight,
                    [&model] { return AskDistance(msg::EnterFirstHeight, model.firstHeight, Into(model.firstHeight)); })
                .Act(ShiftF5, lbl::SecondHeight,
                     [&model] {
                         return AskDistance(msg::EnterSecondHeight, model.secondHeight, Into(model.secondHeight));
                     })
                .Exit();
        // The click itself is ignored; the choice is made with the keys.
        return AskPoint(keys, msg::ChooseHeightSource, [](Point) {});
    }

    enum class Side { Bottom, Top };

    // Takes the lowest or highest z of the clicked entity's extent as a fixed height: for an
    // entity from 0 to 2.5, Bottom stores 0 and Top 2.5. A click that hits nothing, or an entity
    // without an extent, leaves the settings alone.
    static Next AskEntityHeight(Side side) {
        return AskPoint(Menu().Exit(), msg::ClickEntityForHeight, [side](Point at) {
            const auto ent = Pick(at);
            if (!ent) return;
            const auto box = ent_extent(*ent);
            if (!box) return;
            Settings().fixedHeight = side == Side::Bottom ? box->min.z : box->max.z;
            // The number has effect through this source, so both are set together. One of the four
            // Choice keys selects another source again.
            Settings().height = PlacementHeight::Fixed;
            ShowSymbolSettings();
        });
    }
};

// Turning it off asks for the angle.
class SymbolRotationState final : public Command {
    Next Prompt() override {
        bool& autoRotate = Settings().autoRotate;
        // The switch is flipped as soon as the command starts, before any question, so starting it
        // again flips it back.
        autoRotate = !autoRotate;
        if (!autoRotate) {
            return Ask(StateId::GetAngle, AngleArgs{.prompt = msg::EnterSymbolAngle, .value = Settings().angle},
                       [](const AngleArgs& answer) {
                           // Dismissing the question keeps the former angle, but the automatic
                           // rotation stays off.
                           if (!answer.dismissed) Settings().angle = answer.value;
                           ShowSymbolSettings();
                           return Next::Return();
                       });
        }
        // Turning it on needs no answer, so the command reports it and ends; the stored angle is
        // left for the next time it is turned off.
        wrterri(msg::AutoRotateOn);
        return Next::Return();
    }
};

}  // namespace

void RegisterSymbolSettingsStates() {
    RegisterState<SymbolScaleState>(StateId::SymbolScale);
    // The height command is registered as TemplateOptions, and this is the id the template menu
    // starts for it.
    RegisterState<SymbolHeightState>(StateId::TemplateOptions);
    RegisterState<SymbolRotationState>(StateId::SymbolRotation);
}

}  // namespace zk
