/*
 * Builds the function-key menus of the 3D commands afresh at each prompt and hands them to AskKey,
 * whose result tells the engine what comes next. Two helpers fill in the keys that several states
 * share, and each state then adds its own keys and its way out. The settings state writes straight
 * into the variables of the current drawing, by flipping a switch or by asking for a number. The
 * states are reached by their ids, which the registration at the end ties to the classes.
 */
#include "view3d/menus3d/menus3d.h"

#include <algorithm>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "edit2d/change/messages.h"
#include "edit2d/identify/messages.h"
#include "edit2d/messages.h"
#include "engine/command_flags.h"
#include "engine/machine/state_table.h"
#include "engine/menu/edit_forms.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "engine/snaps/messages.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/search/search.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/messages.h"
#include "tools2d/curves/messages.h"
#include "view3d/menus3d/messages.h"
#include "view3d/messages.h"

namespace zk {
namespace {

// Upper limit of both division counts. The lower one, minDivisions, belongs to the drawing.
constexpr int MostDivisions = 36;

// Read anew at each prompt, so the wording follows a change of projection made between two
// prompts.
bool InPlan() { return CurrentDrawing().Vars().view.projection == ProjectionKind::Plan; }

// The edit commands, and the rest that the 3D main menu and the edit page share.
Menu& EditKeys(Menu& menu, bool preferring3d) {
    // Each edit command comes in several forms. The main 3D menu takes the solid one, and the edit
    // page leaves the choice to Preferring3d.
    const auto form = [preferring3d](const EditForms& forms) {
        return preferring3d ? forms.Preferring3d() : forms.solid;
    };
    // Shift+F6, Shift+F8 and Shift+F10 are left free here, because the edit page puts its own keys
    // on them. The menu comes back by reference, so the caller can go on chaining.
    return menu.Start(Key::F1, lbl::Move, form(edit::Move))
        .Start(Key::F2, lbl::Copy, form(edit::Copy))
        .Start(Key::F3, lbl::Rotate, form(edit::Rotate))
        .Start(Key::F4, lbl::Mirror, form(edit::Mirror))
        .Start(Key::F5, lbl::Stretch, form(edit::Stretch))
        .Start(Key::F6, lbl::Enlarge, form(edit::Enlarge))
        .Start(Key::F7, lbl::Erase, form(edit::Erase))
        .Start(Key::F8, lbl::Change, StateId::Change3d)
        .Start(Key::F9, lbl::Explode3d, StateId::Explode3d)
        .Start(Key::ShiftF1, lbl::Layers, StateId::Layers)
        .Start(Key::ShiftF2, lbl::Identify, StateId::Identify)
        .Start(Key::ShiftF3, lbl::Settings3d, StateId::Settings3d)
        .Start(Key::ShiftF5, lbl::HideView, StateId::Hide)
        .Start(Key::ShiftF9, lbl::ViewsMenu, StateId::Viewer);
}

// Serves both Entity3dState and the second page of Edit3dState. Shift+F10 has to stay free, since
// that page uses it to go back to the edit commands.
Menu& EntityKeys(Menu& menu) {
    return menu.Start(Key::F1, lbl::Line3d, StateId::Line3d)
        .Start(Key::F2, lbl::Polygon3dMenu, StateId::Polygons3d)
        .Start(Key::F3, lbl::Blocks, StateId::Blocks)
        .Start(Key::F4, lbl::SlabMenu, StateId::Slab)
        .Start(Key::F6, lbl::Arc3d, StateId::Arc3d)
        .Start(Key::F7, lbl::Cylinder, StateId::CylinderVertical)
        .Start(Key::F8, lbl::LyingCylinder, StateId::CylinderHorizontal)
        .Start(Key::F9, lbl::Cone, StateId::Cone)
        .Start(Key::F10, lbl::TruncatedCone, StateId::TruncatedCone)
        .Start(Key::ShiftF1, lbl::Dome, StateId::Dome)
        .Start(Key::ShiftF2, lbl::Torus, StateId::Torus)
        .Start(Key::ShiftF4, lbl::Curve3d, StateId::Contour3d)
        .Start(Key::ShiftF5, lbl::Mesh, StateId::MeshSurface)
        .Start(Key::ShiftF6, lbl::Revolution, StateId::RevolvedSurface)
        .Start(Key::ShiftF7, lbl::Marker3d, StateId::Marker)
        .Start(Key::ShiftF9, lbl::ViewsMenu, StateId::Viewer);
}

// While a 3D menu is open, it stands in for the root menu.
class Menu3dCommand : public Command {
    // As a member, the override belongs to the state object and not to a single prompt.
    // Entity3dState and Settings3dState derive from Command directly, so they do not set the flag
    // themselves.
    const Override<bool> menu3d_{Flags().menu3D, true};
};

// The edit commands in their solid forms, on a single page that is left through the menu's Exit.
class Main3dState final : public Menu3dCommand {
    Next Prompt() override {
        Menu menu(lbl::Main3d);
        EditKeys(menu, false).Exit();
        return AskKey(menu, InPlan() ? msg::Choose3dCommandInPlan : msg::Choose3dCommand);
    }
};

// Two pages in one state. The actions on Shift+F10 return nothing and just set entityPage_, and
// the next Prompt builds the page that it names.
class Edit3dState final : public Menu3dCommand {
    Next Prompt() override {
        if (entityPage_) {
            Menu menu(lbl::Entity3dPage);
            EntityKeys(menu).Act(Key::ShiftF10, lbl::Edit3dPage, [this] { entityPage_ = false; });
            return AskKey(menu, InPlan() ? msg::Choose3dEntityInPlan : msg::Choose3dEntity);
        }
        Menu menu(lbl::Edit3dPage);
        // This menu adds no Exit: Shift+F8 ends the state with Next::Return. The entity page has
        // no such key of its own, and offers the way back to this page instead.
        EditKeys(menu, true)
            .Start(Key::ShiftF6, lbl::ShadingMenu, StateId::GlSettings)
            .Act(Key::ShiftF8, lbl::Leave3d, [] { return Next::Return(); })
            .Act(Key::ShiftF10, lbl::Entity3dPage, [this] { entityPage_ = true; });
        return AskKey(menu, InPlan() ? msg::Choose3dCommandInPlan : msg::Choose3dCommand);
    }

    // Kept between prompts, so the entity page stays up after a command started from it, for as
    // long as this state object lives. A new object begins with the edit page.
    bool entityPage_ = false;
};

// The entity keys as a state of their own, with an Exit in place of the key that turns the page.
class Entity3dState final : public Command {
    Next Prompt() override {
        Menu menu(lbl::Entity3dPage);
        EntityKeys(menu).Exit();
        return AskKey(menu, InPlan() ? msg::Choose3dEntityInPlan : msg::Choose3dEntity);
    }
};

// Redraws every entity of a kind, so that it shows what a switch now says.
void RedrawKind(EntityKind kind, bool& setting, Msg on, Msg off) {
    Drawing& drawing = CurrentDrawing();
    TModeRec mode = mode_init1(drawing);
    mode_enttype(mode, kind);
    // Gathered into a vector before anything is drawn, so that the erasing and the drawing pass go
    // through the same entities.
    const auto entities = Entities(mode).ToVector();
    // Erasing has to come before the switch. An entity is drawn according to the setting, so
    // erasing it after the change would miss the points or nets that are still on the screen.
    for (const TEntityRec& ent : entities) ent_draw_dl(ent, DrawMode::Erase);
    setting = !setting;
    for (const TEntityRec& ent : entities) ent_draw_dl(ent, DrawMode::Draw);
    // Reports the new position: a setting that was false is now true, and gives the first message.
    WrtReport(setting ? on : off);
}

// Switches that need nothing more than a flip and a report go through Toggle. Those that must also
// redraw entities or sync labels go through Act, and pass SwitchLook themselves so that the key
// still shows its position.
class Settings3dState final : public Command {
    Next Prompt() override {
        TDrawingVars& vars = CurrentDrawing().Vars();
        // Makes an action to run when the key is pressed. The setting is captured by reference and
        // so must be a field of the drawing's variables, not a local; the kind and the messages
        // are copied.
        const auto redraw = [](EntityKind kind, bool& setting, Msg on, Msg off) {
            return [kind, &setting, on, off] { RedrawKind(kind, setting, on, off); };
        };
        // SyncToggleLbls runs last, when the switch already has its new value.
        const auto layerSearch = [&vars] {
            vars.selection.allLayers = !vars.selection.allLayers;
            WrtReport(vars.selection.allLayers ? msg::SearchAllLayers : msg::SearchCurrentLayer);
            SyncToggleLbls();
        };
        const Menu menu =
            Menu(lbl::Settings)
                .Act(Key::F1, lbl::SearchLayers, layerSearch, SwitchLook(vars.selection.allLayers))
                .Toggle(Key::F2, lbl::PickControl, vars.selection.controlPoints, msg::PickControlPoints,
                        msg::PickSurfaces)
                .Toggle(Key::F3, lbl::SnapLayers, vars.snap.allLayers, msg::SnapAllLayers, msg::SnapCurrentLayer)
                .Toggle(Key::F4, lbl::SnapControl, vars.snap.controlPoints, msg::SnapToControlPoints,
                        msg::SnapToSurfacePoints)
                .Toggle(Key::F5, lbl::CurvePoints, vars.display.curvePoints, msg::CurvePointsShown,
                        msg::CurvePointsHidden)
                .Act(Key::F6, lbl::MeshNetSetting,
                     redraw(EntityKind::MeshSurface, vars.display.meshNets, msg::MeshNetsShown, msg::MeshNetsHidden),
                     SwitchLook(vars.display.meshNets))
                .Act(Key::F7, lbl::MeshPointsSetting,
                     redraw(EntityKind::MeshSurface, vars.display.meshPoints, msg::MeshPointsShown,
                            msg::MeshPointsHidden),
                     SwitchLook(vars.display.meshPoints))
                .Toggle(Key::F8, lbl::CurrentDivisions, vars.display.useCurrentDivisions, msg::CurrentDivisionsOn,
                        msg::CurrentDivisionsOff)
                .Toggle(Key::F9, lbl::Dynamic, vars.input.dynamicDrag, msg::DragsOn, msg::DragsOff)
                .Act(Key::F10, lbl::SlabPoints,
                     redraw(EntityKind::Slab, vars.display.slabPoints, msg::SlabPointsShown, msg::SlabPointsHidden),
                     SwitchLook(vars.display.slabPoints))
                .Act(Key::ShiftF3, lbl::AroundDivisions,
                     [] { return AskDivisions(msg::TypeDivisions, &ModelVars::divisions); })
                .Act(Key::ShiftF4, lbl::AcrossDivisions,
                     [] { return AskDivisions(msg::TypeSecondDivisions, &ModelVars::secondDivisions); })
                .Act(Key::ShiftF5, lbl::BaseHeight, [] { return AskElevation(msg::ZBase, &ElevationVars::base); })
                .Act(Key::ShiftF6, lbl::TopHeight, [] { return AskElevation(msg::ZHeight, &ElevationVars::height); })
                .Act(Key::ShiftF7, lbl::FirstPreset,
                     [] {
                         // Looked up when the key is pressed. Into writes the answer straight to
                         // the field, as a preset height has no limits to keep here and is not
                         // stored with a layer.
                         double& height = CurrentDrawing().Vars().model.firstHeight;
                         return AskDistance(msg::TypeFirstHeight, height, Into(height));
                     })
                .Act(Key::ShiftF8, lbl::SecondPreset,
                     [] {
                         double& height = CurrentDrawing().Vars().model.secondHeight;
                         return AskDistance(msg::TypeSecondHeight, height, Into(height));
                     })
                .Start(Key::ShiftF9, lbl::ViewsMenu, StateId::Viewer)
                .Exit();
        return AskKey(menu, msg::Choose3dSetting);
    }

    // The pointer to member lets one function serve both counts, divisions and secondDivisions.
    static Next AskDivisions(Msg prompt, int ModelVars::*field) {
        ModelVars& model = CurrentDrawing().Vars().model;
        return AskInteger(prompt, model.*field, 3, [field](int typed) {
            // The callback holds just the field and finds the variables again when the answer
            // comes, so it does not rely on the reference taken above.
            ModelVars& now = CurrentDrawing().Vars().model;
            // A number out of range is moved to the nearer limit, not refused: 50 is stored as 36.
            // std::clamp requires that minDivisions is not above MostDivisions.
            now.*field = std::clamp(typed, now.minDivisions, MostDivisions);
        });
    }

    // Serves both the base and the top elevation, which differ from the preset heights in being
    // stored for the current layer too.
    static Next AskElevation(Msg prompt, double ElevationVars::*field) {
        ElevationVars& z = CurrentDrawing().Vars().z;
        return AskDistance(prompt, z.*field, [field](double typed) {
            CurrentDrawing().Vars().z.*field = typed;
            // Takes no argument, so the new elevation must be in the drawing's variables before
            // this call.
            StoreCurrentLayerZ();
        });
    }
};

}  // namespace

// EditKeys starts the settings by StateId::Settings3d alone, so this has to run before that key
// can work.
void RegisterMenus3d() {
    RegisterState<Main3dState>(StateId::Main3d);
    RegisterState<Edit3dState>(StateId::Edit3d);
    RegisterState<Entity3dState>(StateId::Entity3d);
    RegisterState<Settings3dState>(StateId::Settings3d);
}

}  // namespace zk
